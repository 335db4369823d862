/*
 * Reads, writes and streams one shared JSON tree over HTTP. Both handlers identify the caller by a
 * token, let Reach turn the requested path into a node for that caller, and touch the tree only
 * after that. A stream is not written here: the handler returns a callback, which the server runs
 * once the response's head is written, and which sets a watch on the node that writes to the
 * connection.
 */
#include "engine/json/JsonText.h"
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

namespace Services {
namespace {

Response SignIn(Gatekeeper& gatekeeper, const Json& body) {
    const Caller caller = body.contains("refreshToken")
                              ? gatekeeper.Identify(Audience::DatabaseRefresh, Required(body, "refreshToken"))
                              : gatekeeper.Identify(Audience::CustomToken, Required(body, "customToken"));
    return Response::Of(gatekeeper.Grant(caller, Audience::DatabaseAccess, Audience::DatabaseRefresh));
}

/// A line for each leaf that is new or different, with its value as text.
QString ChangedLeaves(const QString& path, const Json& before, const Json& after) {
    // Flattening turns {"a":{"b":1}} into {"/a/b":1}, so two states compare leaf by leaf. An empty
    // object flattens to null, which the check below skips.
    const Json known = before.flatten();
    const Json leaves = after.flatten();
    QString lines;
    for (const auto& [pointer, value] : leaves.items()) {
        if (!value.is_null() && value != Engine::Member(known, pointer)) {
            // A JSON pointer spells ~ in a key as ~0, so a~0b becomes a~b again.
            const QString leaf = path + QString::fromStdString(pointer).replace("~0", "~");
            lines += Engine::ToText({{"path", leaf}, {"value", Engine::AsText(value)}}) + '\n';
        }
    }
    return lines;
}

} // namespace

Response ServeRealtimeDatabase(Backstage& backstage, const Request& request) {
    Gatekeeper& gatekeeper = backstage.gatekeeper;
    if (request.path == "/.auth") {
        return SignIn(gatekeeper, request.Posted());
    }
    const QString suffix = ".json";
    if (!request.path.endsWith(suffix) || request.segments.isEmpty() || !request.segments.back().endsWith(suffix)) {
        throw Refusal::NotFound();
    }
    const Caller caller = gatekeeper.Identify(Audience::DatabaseAccess, request.Parameter("auth"));
    // The path /a/b.json has the segments a and b.json, which leaves the keys a and b.
    QStringList keys = request.segments;
    keys.back().chop(suffix.size());
    const NodePath node = gatekeeper.Reach(caller, NodePath(keys));
    JsonTree& tree = backstage.tree;

    // Like the hosted database, it answers a write with what was written.
    if (request.method == "PUT") {
        tree.SetText(node, request.body);
        return Response::OfText(request.body);
    }
    if (request.method == "DELETE") {
        tree.Set(node, nullptr);
        return Response::Of(nullptr);
    }
    if (request.method != "GET") {
        throw Refusal(405, "Use GET, PUT or DELETE");
    }
    if (!request.wantsStream) {
        return Response::Of(tree.Get(node));
    }
    // Runs after this handler has returned: `node` is captured by copy, while `tree` is a
    // reference and must outlive the callback. Each event carries the node's whole value, hence
    // the path "/".
    return {.stream = [&tree, node](const Stream& stream) {
        tree.Watch(node, stream.connection, [write = stream.write](const Json& value) {
            write("event: put\ndata: " + Engine::ToText({{"path", "/"}, {"data", value}}) + "\n\n");
        });
    }};
}

Response ServeEventStream(Backstage& backstage, const Request& request) {
    if (request.segments.value(0) != "stream") {
        throw Refusal::NotFound();
    }
    const Caller caller = backstage.gatekeeper.Identify(Audience::Access, request.bearer);
    const NodePath node = backstage.gatekeeper.Reach(caller, NodePath(request.segments.mid(1)));
    return {.stream = [&tree = backstage.tree, node](const Stream& stream) {
        // Shared, as a lambda's own copies are const: each call stores the new value here and
        // compares it with the one it replaces.
        const auto known = std::make_shared<Json>(tree.Get(node));
        tree.Watch(node, stream.connection, [=, write = stream.write](const Json& value) {
            write(ChangedLeaves(node.Keys().join('/'), std::exchange(*known, value), value) + '\n');
        });
    }};
}

} // namespace Services
