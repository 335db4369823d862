/*
 * Wakes the strands that wait for an outcome, and makes futures that are already done.
 */
#include "engine/async/Future.h"

#include <algorithm>

namespace Engine {

bool Detail::Waiters::IsEmpty() const {
    return std::ranges::all_of(_strands, &std::weak_ptr<Strand>::expired);
}

void Detail::Waiters::ResumeAll() {
    // The list is emptied first, since a resumed strand may add a waiter.
    for (const auto& waiter : std::exchange(_strands, {})) {
        if (const auto strand = waiter.lock()) {
            strand->Resume();
        }
    }
}

Future<> Ready() {
    const CompletionSource<> source;
    source.SetResult();
    return source.GetFuture();
}

} // namespace Engine
