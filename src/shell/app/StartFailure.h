#pragma once

#include "shell/app/DataFolderLock.h"

namespace Shell {

/// Says in a window why the game cannot start on its data folder, and returns when the player has closed it. Offscreen
/// it returns at once, since nobody could see the window or close it.
void ShowStartFailure(const UnwritableDataFolder& error, const QString& folder);

} // namespace Shell
