#include "engine/async/OutsideWork.h"

#include <algorithm>

namespace Engine {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr std::chrono::seconds Patience(10);
std::list<RealTime::time_point> deadlines;

} // namespace

OutsideWork::OutsideWork() : _entry(deadlines.insert(deadlines.end(), RealTime::now() + Patience)) {}

OutsideWork::~OutsideWork() {
    deadlines.erase(_entry);
}

int OutsideWork::Pending() {
    const auto now = RealTime::now();
    return static_cast<int>(std::ranges::count_if(deadlines, [now](auto deadline) { return deadline > now; }));
}

} // namespace Engine
