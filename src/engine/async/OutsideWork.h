#pragma once

#include <QtGlobal>

#include <chrono>
#include <list>

namespace Engine {

/// Held, on the main thread, for as long as another thread or a server owes us an answer.
/// A driver of virtual time waits for these before it steps on.
class OutsideWork {
public:
    OutsideWork();
    ~OutsideWork();
    Q_DISABLE_COPY_MOVE(OutsideWork)

    /// Work that has gone unanswered for long in real time no longer counts: nobody is answering it.
    static int Pending();

private:
    std::list<std::chrono::steady_clock::time_point>::iterator _entry;
};

} // namespace Engine
