#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Shell {

/// Everything that a story's files may hold, as the game loads it and quillmere-pack checks it.
const Narrex::StoryFormat& GameStoryFormat();

} // namespace Shell
