/*
 * Holds the latest unwritten text of each file and decides when it may go to the disk. Add enters
 * a save or replaces the text of one still owed, TakeDue moves what is due to the saves on their
 * way, and Ended closes these or owes them again after a refusal. Each file has an allowance of
 * writes that refills with time. Nothing here locks, so calls must not overlap.
 */
#include "data/storage/OwedFiles.h"

#include <algorithm>

namespace Data {
namespace {

/// A delay of the main loop ends as much as this early.
constexpr double Tolerance = 1e-4;

// The first try answers the waiters, so the copies kept for reading and for later tries carry
// none.
OwedFiles::Save WithoutWaiters(const OwedFiles::Save& save) {
    return {.relativePath = save.relativePath,
            .text = save.text,
            .isSecure = save.isSecure,
            .waitsForEarlier = save.waitsForEarlier,
            .number = save.number};
}

} // namespace

OwedFiles::~OwedFiles() {
    for (const auto& [path, owed] : _owed) {
        // Covers only the saves that were never taken; the waiters of a taken save moved to the
        // caller with it.
        for (const auto& waiter : owed.save.waiters) {
            waiter.Cancel();
        }
    }
}

Engine::Future<bool> OwedFiles::Add(const QString& relativePath, QString text, bool isSecure, double now,
                                    bool waitsForEarlier) {
    // An entry that is still owed keeps its number and due time and gets the new text. Several
    // quick saves of a file thus become one write, which answers all their waiters.
    const auto [place, isNew] = _owed.try_emplace(relativePath);
    Owed& owed = place->second;
    if (isNew) {
        owed.save.relativePath = relativePath;
        owed.save.number = ++_saves;
    }
    // A refused text that a newer one replaces keeps its place: all that was saved before it still goes first.
    if (isNew || owed.refused) {
        // New text does not sit out the pause between retries, only what the file's own allowance
        // demands.
        owed.notBefore = NextWrite(relativePath, now);
        owed.refused = false;
    }
    owed.save.text = std::move(text);
    owed.save.isSecure = isSecure;
    owed.save.waitsForEarlier = waitsForEarlier;
    const Engine::CompletionSource<bool> result;
    owed.save.waiters.push_back(result);
    // A save of any file is also the moment to try again what the device refused.
    for (auto& [path, other] : _owed) {
        if (other.refused) {
            // The minimum can bring a retry forward but never put it off.
            other.notBefore = std::min(other.notBefore, NextWrite(path, now));
        }
    }
    return result.GetFuture();
}

std::vector<OwedFiles::Save> OwedFiles::TakeDue(double now, bool all) {
    std::vector<Save> due;
    for (auto owed = _owed.begin(); owed != _owed.end();) {
        // The tolerance lets a loop that wakes a little early find its save: one due at 10 s is
        // taken at 9.99995 s.
        if (all || owed->second.notBefore <= now + Tolerance) {
            due.push_back(std::move(owed->second.save));
            owed = _owed.erase(owed);
        } else {
            ++owed;
        }
    }
    // The map is ordered by path, but saves that wait for earlier ones rely on the order in which
    // they were made.
    std::ranges::sort(due, {}, &Save::number);
    for (const Save& save : due) {
        Allowance& allowance = _allowances.try_emplace(save.relativePath, Allowance{.since = now}).first->second;
        // Spends one write of what has refilled by now. When all are taken regardless of time, 0.4
        // of a write may be left, which becomes 0 and not -0.6.
        allowance = {.writes = std::max(allowance.At(now) - 1, 0.0), .since = now};
        // Keeps the text readable through Find and Below while the write runs.
        _onTheirWay[save.relativePath] = WithoutWaiters(save);
    }
    return due;
}

void OwedFiles::Ended(const Save& save, bool isOwedAgain, double now) {
    const auto onItsWay = _onTheirWay.find(save.relativePath);
    // If save 5 of a file is taken while save 3 is on its way, the end of save 3 is ignored and
    // that of save 5 counts. A forgotten save is not found at all.
    if (onItsWay == _onTheirWay.end() || onItsWay->second.number != save.number) {
        return;
    }
    _onTheirWay.erase(onItsWay);
    // Newer text that is already owed makes the refused one pointless, so it is not put back.
    if (isOwedAgain && !_owed.contains(save.relativePath)) {
        _owed[save.relativePath] = {
            .save = WithoutWaiters(save), .notBefore = now + SecondsBetweenRetries, .refused = true};
    }
    if (isOwedAgain) {
        return;
    }
    // A save that waited for this one to land goes right after it.
    for (auto& [path, owed] : _owed) {
        // A save that was held back carries the refused mark as well, because Refusals reports it
        // as refused by the device.
        if (owed.refused && owed.save.waitsForEarlier && owed.save.number > save.number) {
            owed.notBefore = std::min(owed.notBefore, NextWrite(path, now));
        }
    }
}

void OwedFiles::Forget(const std::function<bool(const QString&)>& affects) {
    std::erase_if(_onTheirWay, [&](const auto& onItsWay) { return affects(onItsWay.first); });
    // The waiters are gathered first and answered after the erasing, so nothing they set off can
    // meet the map halfway through.
    std::vector<Engine::CompletionSource<bool>> overtaken;
    std::erase_if(_owed, [&](const auto& owed) {
        if (!affects(owed.first)) {
            return false;
        }
        overtaken.insert(overtaken.end(), owed.second.save.waiters.begin(), owed.second.save.waiters.end());
        return true;
    });
    for (const auto& waiter : overtaken) {
        // A save overtaken by a delete or a move counts as done, not as failed.
        waiter.SetResult(true);
    }
}

std::optional<QString> OwedFiles::Find(const QString& relativePath, bool& isSecure) const {
    const Save* save = nullptr;
    // What is owed was saved after what is on its way, so it is looked up first. When neither has
    // the file, isSecure is left untouched.
    if (const auto owed = _owed.find(relativePath); owed != _owed.end()) {
        save = &owed->second.save;
    } else if (const auto onItsWay = _onTheirWay.find(relativePath); onItsWay != _onTheirWay.end()) {
        save = &onItsWay->second;
    }
    if (!save) {
        return std::nullopt;
    }
    isSecure = save->isSecure;
    return save->text;
}

std::map<QString, OwedFiles::Text> OwedFiles::Below(const QString& relativeFolder) const {
    // The closing slash keeps the folder "a" from matching "ab/c.json".
    const QString prefix = relativeFolder.endsWith('/') ? relativeFolder : relativeFolder + '/';
    std::map<QString, Text> below;
    for (const auto& [path, save] : _onTheirWay) {
        if (path.startsWith(prefix)) {
            below[path] = {save.text, save.isSecure};
        }
    }
    // What is owed is newer than what is on its way.
    for (const auto& [path, owed] : _owed) {
        if (path.startsWith(prefix)) {
            below[path] = {owed.save.text, owed.save.isSecure};
        }
    }
    return below;
}

bool OwedFiles::HasRefused() const {
    return std::ranges::any_of(_owed, [](const auto& owed) { return owed.second.refused; });
}

double OwedFiles::NextDue() const {
    // Infinity when nothing is owed, so a caller that waits for the result has to rule that out
    // first, as WriteWhenDue does.
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [path, owed] : _owed) {
        next = std::min(next, owed.notBefore);
    }
    return next;
}

double OwedFiles::Allowance::At(double now) const {
    // One write comes back per SecondsBetweenWrites, up to WritesAtOnce.
    return std::min<double>(WritesAtOnce, writes + (now - since) / SecondsBetweenWrites);
}

double OwedFiles::NextWrite(const QString& relativePath, double now) const {
    const auto allowance = _allowances.find(relativePath);
    const double writes = allowance == _allowances.end() ? WritesAtOnce : allowance->second.At(now);
    // With 0.25 of a write left, the next is due in 0.75 of an interval. The tolerance keeps an
    // allowance that is a hair short of one from causing another tiny wait.
    return writes >= 1 - Tolerance ? now : now + (1 - writes) * SecondsBetweenWrites;
}

} // namespace Data
