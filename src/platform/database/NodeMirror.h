#pragma once

#include "engine/json/Json.h"
#include "platform/http/LineBuffer.h"

namespace Platform {

/// A copy of one database node, kept current from that node's event stream of "put" and "patch".
class NodeMirror {
public:
    /// Takes the next piece of the stream and gives the node's value after each event that it completes.
    /// Raises an error for a damaged event, and when the server ends the subscription.
    std::vector<Engine::Json> Read(const QByteArray& piece);

private:
    bool Apply(const QByteArray& event, const QByteArray& data);

    LineBuffer _lines;
    QByteArray _event;
    QByteArray _data;
    Engine::Json _value;
};

} // namespace Platform
