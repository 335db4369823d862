#include "services/http/Message.h"

namespace Services {

Json Request::Posted() const {
    if (method != "POST") {
        throw Refusal(405, "Use POST");
    }
    return Engine::ParseJson(body);
}

Response Response::Of(const Json& json, int status) {
    return OfText(Engine::ToUtf8(json), status);
}

Response Response::OfText(QByteArray json, int status) {
    return {status, {{"Content-Type", "application/json; charset=utf-8"}}, std::move(json)};
}

Response Response::Of(const Refusal& refusal) {
    const Json error =
        refusal.code.isEmpty() ? Json(refusal.what()) : Json{{"status", refusal.code}, {"message", refusal.what()}};
    return Of({{"error", error}}, refusal.status);
}

QString Required(const Json& body, std::string_view key) {
    const QString text = Engine::TextOf(body, key);
    if (text.isEmpty()) {
        throw Refusal(400, Engine::Format("\"{0}\" must be a text", key));
    }
    return text;
}

} // namespace Services
