/*
 * Picks the storage host for online play and redirects content addresses to it. InitializeAsync
 * registers an address on the placeholder base, then settles on the mirror or the primary, and
 * last installs a hook that swaps the base for that choice. The registered address is therefore
 * the same whichever host wins.
 */
#include "episodes/delivery/ContentDeliveryService.h"

#include "data/settings/LocalConfigService.h"
#include "data/settings/SettingsManager.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/http/IHttpClient.h"

namespace Episodes {
namespace {

constexpr double ProbeSeconds = 5;

} // namespace

ContentDeliveryService::ContentDeliveryService(const Data::LocalConfigService& localConfigService,
                                               const Engine::Config& config, Engine::ContentSystem& content,
                                               const Platform::Endpoints& endpoints, Platform::IHttpClient& http)
    : ContentService(localConfigService, config, content),
      _http(http),
      _primaryUrl(endpoints.primaryStorage + "/quillmere"),
      _mirrorUrl(endpoints.mirrorStorage + "/quillmere") {}

Engine::Task<bool> ContentDeliveryService::InitializeAsync() {
    _content.SetProperty("ContentDeliveryURL", Bucket(_defaultUrl) + '/' + _localConfigService.AppVersion + '/' +
                                                   _localConfigService.BuildTarget());
    co_await ConfigureContentURLAsync();
    co_return true;
}

Engine::Task<> ContentDeliveryService::ConfigureContentURLAsync() {
    // This test comes first, so no probe is sent, or waited for, in that region.
    if (Data::SettingsManager::SettingsData().geoLocation == "RU") {
        _currentUrl = _mirrorUrl;
    } else if (co_await IsPrimaryAvailable()) {
        _currentUrl = _primaryUrl;
        Engine::Log::Info("Primary URL Success");
    } else {
        _currentUrl = _mirrorUrl;
        Engine::Log::Info("Primary URL failed, switching to fallback.");
    }
    ConfigureWebRequestOverride();
}

Engine::Task<bool> ContentDeliveryService::IsPrimaryAvailable() {
    try {
        // A HEAD request brings no body. The reply is not looked at: finishing without an
        // exception is what counts as available.
        co_await _http.Fetch(
            {.url = Bucket(_primaryUrl) + "/ping.txt", .method = "HEAD", .timeoutSeconds = ProbeSeconds});
        co_return true;
    } catch (const std::exception& error) {
        // An unreachable primary is an expected outcome, so the exception ends here and becomes a
        // choice of the mirror instead of a failed initialization.
        Engine::Log::Warning("Primary URL unreachable: {0}", error.what());
        co_return false;
    }
}

void ContentDeliveryService::ConfigureWebRequestOverride() {
    // The hook holds copies of both strings, so it must be installed again whenever _currentUrl
    // changes. Only the base is replaced and the rest stays: with a bucket suffix of "-x",
    // base-x/file becomes host/quillmere-x/file.
    _content.SetUrlHook([from = _defaultUrl, to = _currentUrl](QString url) { return url.replace(from, to); });
}

} // namespace Episodes
