#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace Engine {

void Detail::LogUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // The task waited for work that was ended on purpose.
    } catch (const std::exception& failure) {
        Log::Error("Unhandled error in a task: {0}", failure.what());
    }
}

} // namespace Engine
