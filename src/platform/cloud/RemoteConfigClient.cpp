#include "platform/cloud/RemoteConfigClient.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "platform/Endpoints.h"
#include "platform/http/Url.h"

namespace Platform {

RemoteConfigClient::RemoteConfigClient(const Endpoints& endpoints, IHttpClient& http)
    : _url(endpoints.remoteConfig),
      _http(http),
      _cachePath(Engine::Runtime::Current().DataFolder() + "/RemoteConfigCache.json") {
    try {
        _values = Engine::ReadJsonFile(_cachePath);
    } catch (const Engine::JsonError&) {
        // Without a usable cache there are no values until the first fetch.
    }
}

Engine::Task<> RemoteConfigClient::Fetch() {
    Engine::Json values = co_await _http.FetchJson({.url = _url + "?environment=" + Escaped(_environmentId)});
    if (!values.is_object()) {
        throw Engine::Error("The remote configuration is not a JSON object.");
    }
    if (values == _values) {
        co_return;
    }
    _values = std::move(values);
    // Nobody waits for this: a cache that cannot be written costs only a fetch.
    Engine::OnWorker([files = Engine::FileSystem::Current(), path = _cachePath, text = Engine::ToText(_values)] {
        files->Write(path, text.toUtf8());
    });
}

bool RemoteConfigClient::HasKey(const QString& key) const {
    return _values.contains(key.toStdString());
}

QString RemoteConfigClient::GetJson(const QString& key, const QString& fallback) const {
    const Engine::Json& value = Engine::Member(_values, key.toStdString());
    return value.is_null() ? fallback : Engine::ToText(value);
}

QString RemoteConfigClient::GetString(const QString& key, const QString& fallback) const {
    return Engine::TextOf(_values, key.toStdString(), fallback);
}

} // namespace Platform
