/*
 * Builds the addresses that both services share, loads a story's extra catalogue, and sets up
 * offline play. Bucket appends the configured suffix to whichever base it is given, so addresses
 * on different hosts differ only in that base.
 */
#include "episodes/delivery/ContentService.h"

#include "data/settings/LocalConfigService.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"

namespace Episodes {

ContentService::ContentService(const Data::LocalConfigService& localConfigService, const Engine::Config& config,
                               Engine::ContentSystem& content)
    : _localConfigService(localConfigService), _content(content), _defaultUrl(config.Text("ContentPlaceholderUrl")) {}

Engine::Task<> ContentService::LoadExtraCatalogAsync(QString storyID) {
    if (_loadedCatalogs.contains(storyID)) {
        Engine::Log::Info("Catalog for {0} already loaded, skipping.", storyID);
        co_return;
    }
    const QString folder = Bucket(_defaultUrl) + '/' + storyID + '/' + _localConfigService.BuildTarget();
    _content.SetProperty(storyID + "_ExtraCatalogURL", folder);
    co_await _content.LoadCatalogAsync(folder + "/catalog_1.0.json");
    // Noted only once the load has succeeded. A failure leaves by exception before this line, so
    // the next call for the story tries again.
    _loadedCatalogs.insert(storyID);
}

QString ContentService::Bucket(const QString& storageBase) const {
    return storageBase + '-' + _localConfigService.ContentDelivery;
}

Engine::Task<bool> ContentLocalService::InitializeAsync() {
    _content.SetProperty("ContentDeliveryURL", _defaultUrl);
    // An online attempt earlier in this run may have left its hook.
    _content.SetUrlHook({});
    co_return true;
}

} // namespace Episodes
