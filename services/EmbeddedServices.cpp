/*
 * Runs a server on a thread of its own for callers on other threads. SetFault, QueuedBytes and the
 * calls on nodes and reports go through OnTheirThread, which runs them there and waits. BaseUrl,
 * Signer and HeldRequests read the server straight from the caller's thread.
 */
#include "services/EmbeddedServices.h"

#include "engine/async/OutsideWork.h"
#include "services/Server.h"

namespace Services {

EmbeddedServices::EmbeddedServices(const Options& options, const Engine::Clock& clock) {
    _thread.setObjectName("services");
    // A queued call runs on the thread its receiver lives on.
    _visitor.moveToThread(&_thread);
    _thread.start();
    try {
        OnTheirThread([&] { _server = std::make_unique<Server>(options, clock); });
    } catch (const std::exception&) {
        // The destructor does not run after a throw here, and destroying a running QThread aborts
        // the program.
        Stop();
        throw;
    }
}

EmbeddedServices::~EmbeddedServices() {
    Stop();
}

QString EmbeddedServices::BaseUrl() const {
    return _server->http.BaseUrl();
}

const TokenSigner& EmbeddedServices::Signer() const {
    return _server->backstage.signer;
}

void EmbeddedServices::SetFault(const QString& service, Fault fault) {
    OnTheirThread([&] { _server->faults.Set(service, fault); });
}

int EmbeddedServices::HeldRequests() const {
    return Engine::OutsideWork::PendingAmong(_server->faults.HeldRequestIds());
}

qint64 EmbeddedServices::QueuedBytes() {
    qint64 queued = 0;
    OnTheirThread([&] { queued = _server->http.QueuedBytes(); });
    return queued;
}

Json EmbeddedServices::ReadNode(const QString& path) {
    Json value;
    OnTheirThread([&] { value = _server->backstage.tree.Get(NodePath(path)); });
    return value;
}

void EmbeddedServices::WriteNode(const QString& path, const Json& value) {
    OnTheirThread([&] { _server->backstage.tree.Set(NodePath(path), value); });
}

Json EmbeddedServices::Reports(const QString& kind) {
    Json reports;
    OnTheirThread([&] { reports = _server->backstage.Reports(kind); });
    return reports;
}

void EmbeddedServices::OnTheirThread(const std::function<void()>& work) {
    std::exception_ptr error;
    const auto guarded = [&] {
        try {
            work();
        } catch (const std::exception&) {
            // Carried back to the caller, since an exception must not pass through the event loop.
            error = std::current_exception();
        }
    };
    // The wait keeps captured locals alive while the work runs. From the services' own thread this
    // would deadlock.
    QMetaObject::invokeMethod(&_visitor, guarded, Qt::BlockingQueuedConnection);
    if (error) {
        std::rethrow_exception(error);
    }
}

void EmbeddedServices::Stop() {
    // The server must go on the thread that made it, before its event loop quits.
    OnTheirThread([this] { _server.reset(); });
    _thread.quit();
    _thread.wait();
}

} // namespace Services
