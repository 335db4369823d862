#pragma once

#include "story/format/StoryReader.h"

namespace Narrex {

/// Reports each loop of an episode that can go round with no command that waits: a Jump back to a label, a block that
/// calls itself, blocks that call each other, or a While. The game would spend every frame's commands on it. A loop
/// that counts to an end, and a command that may wait, are taken to end it.
void CheckLoops(const Flowchart& flowchart, StoryReader& reader);

} // namespace Narrex
