/*
 * Declares the online service, which takes catalogue loading from its base class and adds the
 * choice of a host. InitializeAsync has to finish before content is requested, because the
 * redirect from the placeholder is its last step.
 */
#pragma once

#include "episodes/delivery/ContentService.h"

namespace Platform {
struct Endpoints;
class IHttpClient;
} // namespace Platform

namespace Episodes {

/// Online play: chooses between the primary and the mirror storage.
class ContentDeliveryService final : public ContentService {
public:
    ContentDeliveryService(const Data::LocalConfigService& localConfigService, const Engine::Config& config,
                           Engine::ContentSystem& content, const Platform::Endpoints& endpoints,
                           Platform::IHttpClient& http);

    Engine::Task<bool> InitializeAsync() override;

private:
    Engine::Task<> ConfigureContentURLAsync();
    Engine::Task<bool> IsPrimaryAvailable();
    void ConfigureWebRequestOverride();

    Platform::IHttpClient& _http;
    const QString _primaryUrl;
    const QString _mirrorUrl;
    // Empty until ConfigureContentURLAsync decides, and from then on equal to one of the two
    // addresses above.
    QString _currentUrl;
};

} // namespace Episodes
