#pragma once

namespace Narrex {

class StoryFormat;

/// The mash bar, the secret timer, the item pop-up and vibration.
void AddMiniGameCommands(StoryFormat& format);

} // namespace Narrex
