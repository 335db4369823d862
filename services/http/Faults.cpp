/*
 * Keeps each service's fault and acts on the requests and connections that a change concerns. Set
 * stores the new fault first and then releases entries, since a resumed request looks the fault up
 * again and may be held anew.
 */
#include "services/http/Faults.h"

#include "engine/core/Text.h"

namespace Services {

void Faults::Set(const QString& service, Fault fault) {
    if (service != "all" && !_faults.contains(service)) {
        throw Engine::Error("There is no service \"{0}\": name one of all, {1}", service, _faults.keys().join(", "));
    }
    // keys() returns a copy, so the loop may write to the map.
    for (const QString& name : service == "all" ? _faults.keys() : QStringList{service}) {
        _faults[name] = fault;
        if (fault == Fault::Down) {
            Release(_open, name);
        }
        Release(_held, name);
    }
}

void Faults::Hold(const QString& service, QObject& connection, const QString& requestId, std::function<void()> resume) {
    Add(_held, {service, &connection, std::move(resume), requestId});
}

void Faults::Track(const QString& service, QObject& connection, std::function<void()> drop) {
    Add(_open, {service, &connection, std::move(drop)});
}

QStringList Faults::HeldRequestIds() const {
    const std::scoped_lock lock(_mutex);
    QStringList ids;
    for (const Entry& entry : _held) {
        ids.append(entry.requestId);
    }
    return ids;
}

void Faults::Add(std::vector<Entry>& entries, Entry entry) {
    const std::scoped_lock lock(_mutex);
    // Entries whose connection is gone are cleared at each addition, which keeps the lists from
    // growing without end.
    std::erase_if(entries, [](const Entry& old) { return !old.connection; });
    entries.push_back(std::move(entry));
}

void Faults::Release(std::vector<Entry>& entries, const QString& service) {
    std::unique_lock lock(_mutex);
    const auto concerned = [&](const Entry& entry) { return entry.service == service; };
    std::vector<Entry> released;
    std::ranges::copy_if(entries, std::back_inserter(released), concerned);
    std::erase_if(entries, concerned);
    // The actions run unlocked: a resumed request may call Hold, which takes this same
    // non-recursive mutex.
    lock.unlock();
    for (const Entry& entry : released) {
        // Tested just before each call, as an earlier action may have destroyed this connection.
        if (entry.connection) {
            entry.act();
        }
    }
}

} // namespace Services
