#pragma once

#include "story/format/StoryReader.h"

namespace Narrex {

/// Reports each loop of an episode that would go round for ever with no command that waits: a Jump back to a label, a
/// block that calls itself, blocks that call each other, or a While, when nothing in the loop changes what its tests
/// read, so that it takes the same way round each time. A loop that may change them, a LoopRange, a Jump to a label
/// named by a variable and a command that may wait are taken to end it: what the check cannot judge, the executor
/// bounds as it runs.
void CheckLoops(const Flowchart& flowchart, StoryReader& reader);

} // namespace Narrex
