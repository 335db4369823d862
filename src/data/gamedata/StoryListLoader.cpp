/*
 * Loads the story catalogue for one app version from the remote configuration, from a mirror over
 * HTTP or from a local file, with the same check at the end of each route. Text from the first two
 * goes through Parse, which turns JSON errors into a logged failure, and from there to Read. The
 * local file reaches Read directly, since it arrives as a parsed document. Both online sources
 * build their name with RemoteKey, so a catalogue is published under the same key in each.
 */
#include "data/gamedata/StoryListLoader.h"

#include "data/gamedata/GameDataMirror.h"
#include "data/storage/LocalFileHelper.h"
#include "engine/core/Log.h"
#include "platform/cloud/IRemoteConfig.h"
#include "platform/http/IHttpClient.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

// Version "1.4" gives "StoryList.1.4", so each app version looks up its own catalogue.
QString RemoteKey(const QString& appVersion) {
    return "StoryList." + appVersion;
}

std::optional<StoryDto> FailParsing(const char* reason) {
    Log::Error("JSON parsing error: {0}", reason);
    return std::nullopt;
}

std::optional<StoryDto> Read(const Engine::Json& document) {
    // Taken for an empty catalogue, such a document would replace the good copy kept for offline play.
    const auto* stories =
        document.is_object() ? Engine::FindMember(document, "Stories", Engine::Reading::Lenient) : nullptr;
    // An empty list passes: {"Stories": []} is a catalogue without stories, while {}, a bare array
    // and {"Stories": null} are refused.
    if (!stories || !stories->is_array()) {
        return FailParsing("the catalogue has no list \"Stories\"");
    }
    return Engine::FromJson<StoryDto>(document);
}

std::optional<StoryDto> Parse(const QString& json) {
    try {
        const auto catalogue = Read(Engine::ParseJson(json));
        if (catalogue) {
            Log::Info("Stories successfully loaded.");
        }
        return catalogue;
    } catch (const Engine::JsonError& error) {
        return FailParsing(error.what());
    }
}

} // namespace

StoryListLoad RemoteStoryListLoader::LoadStoryListAsync(QString appVersion) {
    if (!_config.HasKey(RemoteKey(appVersion))) {
        Log::Error("Story list not found in Remote Config.");
        co_return std::nullopt;
    }
    co_return Parse(_config.GetJson(RemoteKey(appVersion)));
}

StoryListLoad MirrorStoryListLoader::LoadStoryListAsync(QString appVersion) {
    try {
        const QString url = GameDataMirror::UrlOf(_endpoints, RemoteKey(appVersion));
        co_return Parse(co_await _http.Fetch({.url = url, .timeoutSeconds = GameDataMirror::TimeoutSeconds}));
    } catch (const Platform::HttpError& error) {
        Log::Error("Error loading stories list: {0}", error.what());
        co_return std::nullopt;
    } catch (const Engine::Error& error) {
        co_return FailParsing(error.what());
    }
}

StoryListLoad LocalStoryListLoader::LoadStoryListAsync(QString) {
    std::optional<StoryDto> catalogue;
    // The lambda fills a local by reference, which works because the coroutine keeps its locals
    // alive while Load is awaited. If Read refuses the document, the local stays empty and the
    // load counts as failed.
    co_await LocalFileHelper::Load(FileName, LocalFileHelper::Kind::Secure, LocalFileHelper::Legacy::Consult,
                                   [&](const Engine::Json& document) { catalogue = Read(document); });
    if (!catalogue) {
        Log::Error("No story list files found for offline mode: {0}", FileName);
    }
    co_return catalogue;
}

} // namespace Data
