#pragma once

#include <QStringList>

namespace Engine {

/// Held, on the main thread, for as long as another thread or a server owes us an answer.
/// A driver of virtual time waits for these before it steps on.
class OutsideWork {
public:
    /// `requestId` is what the server knows the request by, if anything.
    explicit OutsideWork(QString requestId = {});
    ~OutsideWork();
    Q_DISABLE_COPY_MOVE(OutsideWork)

    /// Work that has gone unanswered for long in real time no longer counts: nobody is answering it.
    static int Pending();
    /// How many of these requests are still waited for.
    static int PendingAmong(const QStringList& requestIds);
};

} // namespace Engine
