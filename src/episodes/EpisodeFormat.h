#pragma once

namespace Narrex {
class StoryFormat;
}

namespace Episodes {

/// Adds the commands that open and end an episode.
void AddEpisodeFormat(Narrex::StoryFormat& format);

} // namespace Episodes
