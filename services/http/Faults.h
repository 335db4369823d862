#pragma once

#include "services/Fault.h"

#include <QMap>
#include <QPointer>

#include <functional>
#include <mutex>

namespace Services {

/// Which services misbehave, and the requests and connections that this concerns.
class Faults {
public:
    void Declare(const QString& service) { _faults.insert(service, Fault::Ok); }
    Fault Of(const QString& service) const { return _faults.value(service); }
    /// "all" names every service. Raises an error, listing the names, for one that is unknown.
    void Set(const QString& service, Fault fault);

    /// Keeps a request until its service's fault changes; then calls `resume`, unless the connection is gone.
    void Hold(const QString& service, QObject& connection, const QString& requestId, std::function<void()> resume);
    /// Calls `drop` when the service goes down while the connection exists.
    void Track(const QString& service, QObject& connection, std::function<void()> drop);

    /// The only member that other threads may call.
    QStringList HeldRequestIds() const;

private:
    struct Entry {
        QString service;
        QPointer<QObject> connection;
        std::function<void()> act;
        QString requestId;
    };

    void Add(std::vector<Entry>& entries, Entry entry);
    void Release(std::vector<Entry>& entries, const QString& service);

    QMap<QString, Fault> _faults;
    mutable std::mutex _mutex;
    std::vector<Entry> _held;
    std::vector<Entry> _open;
};

} // namespace Services
