#include "shell/menu/TimeSwap.h"

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace Shell {

TimeSwap::TimeSwap() : _hour(Engine::DateTime::Now().Format("HH").toInt()) {}

int TimeSwap::CheckTime() const {
    const int index = _hour < hourToSwapDay || _hour > hourToSwapNight ? 1 : 0;
    Engine::Log::Info("{0}", _hour);
    Engine::Log::Info("TIME{0}", index);
    return index;
}

} // namespace Shell
