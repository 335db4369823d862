/*
 * Keeps a pointer to the service in use: Resolve sets it, and GetGlobalService hands it to code
 * that runs after the login. Resolve can be called again to switch, but a reference that was
 * handed out earlier still leads to the previous service.
 */
#pragma once

#include "engine/core/Log.h"
#include "episodes/delivery/ContentDeliveryService.h"

namespace Episodes {

/// Holds the login's choice between the online and the offline content service.
class ContentServiceResolver {
public:
    ContentServiceResolver(ContentDeliveryService& onlineService, ContentLocalService& offlineService)
        : _onlineService(onlineService), _offlineService(offlineService) {}

    IContentService& Resolve(bool isOnlineMode) {
        Engine::Log::Info("[ContentServiceResolver] Using {0} service globally", isOnlineMode ? "ONLINE" : "OFFLINE");
        _globalService = isOnlineMode ? &_onlineService : &_offlineService;
        return *_globalService;
    }

    IContentService& GetGlobalService() const {
        if (!_globalService) {
            throw Engine::Error("No content service is chosen yet: the login comes first.");
        }
        return *_globalService;
    }

private:
    // Both services are only borrowed, so they must outlive this object.
    IContentService& _onlineService;
    IContentService& _offlineService;
    IContentService* _globalService = nullptr;
};

} // namespace Episodes
