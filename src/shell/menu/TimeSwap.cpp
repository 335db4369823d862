/*
 * Reads the clock once, at construction, so later calls judge the same hour.
 */
#include "shell/menu/TimeSwap.h"

#include "engine/core/Log.h"

namespace Shell {

TimeSwap::TimeSwap() : dt(Engine::DateTime::Now()) {}

int TimeSwap::CheckTime() const {
    const int hour = dt.Format("HH").toInt();
    // With 8 and 22, the hours 8 to 22 give 0, while 23 and 0 to 7 give 1.
    const int index = hour < hourToSwapDay || hour > hourToSwapNight ? 1 : 0;
    Engine::Log::Info("{0}", hour);
    Engine::Log::Info("TIME{0}", index);
    return index;
}

} // namespace Shell
