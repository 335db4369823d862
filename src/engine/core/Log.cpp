/*
 * Sends each line that passed the threshold to the error stream, if it is grave enough, and to the
 * living listeners, under one lock that keeps lines from different threads apart.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

// Recursive, because a handler may log too and so enter Write again on the same thread.
std::recursive_mutex mutex;
std::vector<const Listener::Handler*> handlers;
std::atomic<Level> consoleThreshold = Level::Error;

} // namespace

void Detail::Write(Level level, const QString& line) {
    const std::scoped_lock lock(mutex);
    if (level >= consoleThreshold) {
        constexpr std::array labels{"info", "warning", "error"};
        std::fputs(fmt::format("{}: {}\n", labels.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
    }
    for (const Listener::Handler* handler : handlers) {
        (*handler)(level, line);
    }
}

void SetConsoleThreshold(Level level) {
    consoleThreshold = level;
}

Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(mutex);
    handlers.push_back(&_handler);
}

Listener::~Listener() {
    // Waits for a line being delivered on another thread, so the handler is not destroyed during
    // its call.
    const std::scoped_lock lock(mutex);
    std::erase(handlers, &_handler);
}

} // namespace Engine::Log
