#pragma once

#include "engine/core/Runtime.h"

#include <QTemporaryDir>

namespace Fuzz {

/// As much of a running game as the targets need, with the log off and no server to talk to.
class Rig {
public:
    Rig();

private:
    QTemporaryDir _folder;
    Engine::ManualClock _clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 14)};
    Engine::Runtime _runtime{_folder.path(), _clock, 1};
};

} // namespace Fuzz
