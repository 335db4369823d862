#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Characters {

/// The commands that dress and name characters and offer choices of things, and what their screens need of a story.
void AddDressingFormat(Narrex::StoryFormat& format);

} // namespace Characters
