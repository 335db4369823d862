#pragma once

#include "story/flow/Call.h"

/// The one hidden countdown, which sends the story to another block unless it is stopped in time. It ends with the
/// target block's flowchart.
namespace Narrex::SecretTimerManager {

/// Replaces a running countdown. Any mode but Continue stops `currentBlock` when the time is up.
void StartTimer(double duration, Block& targetBlock, Block& currentBlock, CallMode callMode);
void StopTimer();

} // namespace Narrex::SecretTimerManager
