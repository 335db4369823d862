#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Characters {

/// The commands with which the story, or the player, names a character.
void AddNameCommands(Narrex::StoryFormat& format);

} // namespace Characters
