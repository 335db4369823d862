/*
 * Serves the players' tree over websockets, with one DataConnection for each socket. A text frame
 * is parsed, passes through Receive, which applies the current fault, then Answer, which turns
 * errors into replies, and Perform, which does the work. A client sends "auth" first, because
 * every other action is checked against the Caller that it sets. Watched values are pushed through
 * the same Send as the replies, but carry a path instead of a request id.
 */
#include "engine/core/Log.h"
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"
#include "services/http/Faults.h"

#include <QWebSocket>

namespace Services {
namespace {

/// One client of the websocket data server. It ends with its socket.
class DataConnection final : public QObject {
public:
    DataConnection(Backstage& backstage, Faults& faults, QWebSocket& socket)
        : QObject(&socket), _backstage(backstage), _faults(faults), _socket(socket) {
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            try {
                Receive(Engine::ParseJson(text));
            } catch (const Engine::JsonError& error) {
                Send({{"status", "error"}, {"error", error.what()}});
            }
        });
    }

private:
    void Receive(const Json& frame) {
        const QString requestId = Engine::TextOf(frame, "requestId");
        const Fault fault = _faults.Of(DataServerName);
        if (fault == Fault::Hang) {
            // Holds the whole frame and starts again from the top, so the fault is read anew and
            // the frame is handled by whatever is in force then.
            _faults.Hold(DataServerName, *this, requestId, [this, frame] { Receive(frame); });
        } else if (fault == Fault::Lost) {
            // The frame takes effect, but its reply is dropped before the socket closes.
            Answer(frame);
            _socket.close(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
        } else if (fault != Fault::Down) {
            Json reply = fault == Fault::Error ? Failure("Internal error") : Answer(frame);
            // A frame without a request id is still carried out, but gets no reply, not even for a
            // failure.
            if (!requestId.isEmpty()) {
                reply["requestId"] = requestId;
                Send(reply);
            }
        }
    }

    Json Answer(const Json& frame) {
        try {
            Json reply{{"status", "ok"}};
            // Null means nothing to report, so a "get" that yields null is answered with a bare
            // "ok", just like a "set".
            if (Json data = Perform(frame); !data.is_null()) {
                reply["data"] = std::move(data);
            }
            return reply;
        } catch (const Refusal& refusal) {
            return Failure(refusal.status == 401 ? "Unauthorized" : refusal.what());
        } catch (const Engine::JsonError& error) {
            return Failure(error.what());
        } catch (const std::exception& error) {
            // The details go to the log only, and the client sees a general message.
            Engine::Log::Error("[Services] {0}: {1}", DataServerName, error.what());
            return Failure("Internal error");
        }
    }

    Json Perform(const Json& frame) {
        const QString action = Required(frame, "action");
        if (action == "auth") {
            // Cleared before the new claim is checked. If Admit refuses, the connection is nobody
            // and watches nothing, rather than keeping the previous player's access.
            _caller = {};
            _subscriptions.clear();
            _caller = _backstage.gatekeeper.Admit(Required(frame, "uid"), Required(frame, "token"),
                                                  Engine::TextOf(frame, "fingerprint"));
            return nullptr;
        }
        const QString path = Required(frame, "path");
        // Stands before all the actions below, so none of them touches a node that the caller may
        // not reach.
        const NodePath node = _backstage.gatekeeper.Reach(_caller, NodePath(path));
        if (action == "get") {
            return _backstage.tree.Get(node);
        }
        if (action == "set") {
            if (const Json& value = Engine::Member(frame, "value"); value.is_string()) {
                _backstage.tree.SetText(node, QByteArray::fromStdString(value.get_ref<const std::string&>()));
            } else {
                _backstage.tree.Set(node, value);
            }
        } else if (action == "delete") {
            _backstage.tree.Set(node, nullptr);
        } else if (action == "subscribe") {
            // Every write of the tree visits each watcher.
            if (!_subscriptions.contains(path) && _subscriptions.size() >= MaxSubscriptions) {
                throw Refusal(429, Engine::Format("One connection watches at most {0} paths", MaxSubscriptions));
            }
            // The object stands for the watch: replacing, erasing or clearing it is how this class
            // ends one. Subscribing again to a watched path swaps the object and is allowed even
            // at the limit.
            QObject& subscription = *(_subscriptions[path] = std::make_unique<QObject>());
            _backstage.tree.Watch(node, subscription,
                                  [this, path](const Json& value) { Send({{"path", path}, {"value", value}}); });
        } else if (action == "unsubscribe") {
            // Does nothing for a path that is not watched.
            _subscriptions.erase(path);
        } else {
            throw Refusal(400, "Unknown action");
        }
        return nullptr;
    }

    static Json Failure(const QString& reason) { return {{"status", "error"}, {"error", reason}}; }

    void Send(const Json& frame) {
        // Replies and watched values both pass this check, and a frame is not sent when it fails.
        if (KeepsUp(_socket)) {
            _socket.sendTextMessage(Engine::ToText(frame));
            _socket.flush();
        }
    }

    Backstage& _backstage;
    Faults& _faults;
    QWebSocket& _socket;
    /// Nobody, who reaches no node, until "auth" succeeds.
    Caller _caller;
    // Keyed by the path as the client wrote it, so "unsubscribe" must repeat the same text.
    std::map<QString, std::unique_ptr<QObject>> _subscriptions;
};

} // namespace

void ServeDataConnection(Backstage& backstage, Faults& faults, QWebSocket& socket) {
    // Owned by the socket, its QObject parent, which deletes it.
    new DataConnection(backstage, faults, socket);
}

} // namespace Services
