/*
 * Keeps a table of the live objects by address, each with a deadline ten seconds of steady-clock
 * time after its construction. Destruction removes an entry; the counting functions merely pass
 * over overdue ones. The table has no lock, so everything here must stay on one thread.
 */
#include "engine/async/OutsideWork.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace Engine {
namespace {

using RealTime = std::chrono::steady_clock;

struct Entry {
    RealTime::time_point deadline;
    QString requestId;

    bool Counts() const { return deadline > RealTime::now(); }
};

constexpr std::chrono::seconds Patience(10);
std::map<const OutsideWork*, Entry> entries;

} // namespace

OutsideWork::OutsideWork(QString requestId) {
    entries[this] = {RealTime::now() + Patience, std::move(requestId)};
}

OutsideWork::~OutsideWork() {
    entries.erase(this);
}

int OutsideWork::Pending() {
    return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return entry.second.Counts(); }));
}

int OutsideWork::PendingAmong(const QStringList& requestIds) {
    return static_cast<int>(std::ranges::count_if(entries, [&](const auto& entry) {
        const Entry& work = entry.second;
        // Work without an id never matches, even when the list holds an empty string.
        return work.Counts() && !work.requestId.isEmpty() && requestIds.contains(work.requestId);
    }));
}

} // namespace Engine
