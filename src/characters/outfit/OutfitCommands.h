#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Characters {

/// The commands that give the hero a look, put one on, remember it and bring it back.
void AddOutfitCommands(Narrex::StoryFormat& format);

} // namespace Characters
