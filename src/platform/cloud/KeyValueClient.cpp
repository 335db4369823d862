#include "platform/cloud/KeyValueClient.h"

#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"

namespace Platform {

KeyValueClient::KeyValueClient(const Endpoints& endpoints, IPlayerAccount& account)
    : _url(endpoints.keyValue), _account(account) {}

Engine::Task<std::optional<Engine::Json>> KeyValueClient::Load(QString key) {
    const Engine::Json answer = co_await _account.Call(_url + "/load", {{"key", key}});
    if (!answer.is_object()) {
        throw Engine::Error("The key-value store's answer is not a JSON object.");
    }
    if (!answer.contains("value")) {
        co_return std::nullopt;
    }
    co_return std::make_optional(answer["value"]);
}

Engine::Task<> KeyValueClient::Save(QString key, Engine::Json value) {
    co_await _account.Call(_url + "/save", {{"key", key}, {"value", value}});
}

Engine::Task<> KeyValueClient::Delete(QString key) {
    co_await _account.Call(_url + "/delete", {{"key", key}});
}

} // namespace Platform
