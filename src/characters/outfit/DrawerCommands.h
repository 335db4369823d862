#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Characters {

/// The commands that change how any character is drawn for a while: temporary parts, overlays and sets of faces.
void AddDrawerCommands(Narrex::StoryFormat& format);

} // namespace Characters
