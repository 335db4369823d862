#pragma once

#include "episodes/delivery/IContentService.h"

#include <QSet>

namespace Data {
struct LocalConfigService;
}
namespace Engine {
class Config;
class ContentSystem;
} // namespace Engine

namespace Episodes {

/// What the online and the offline service share. Every location is built on a placeholder base, so that the cache
/// does not depend on the host which is chosen in its place.
class ContentService : public IContentService {
public:
    ContentService(const Data::LocalConfigService& localConfigService, const Engine::Config& config,
                   Engine::ContentSystem& content);

    Engine::Task<> LoadExtraCatalogAsync(QString storyID) final;

protected:
    QString Bucket(const QString& storageBase) const;

    const Data::LocalConfigService& _localConfigService;
    Engine::ContentSystem& _content;
    const QString _defaultUrl;

private:
    QSet<QString> _loadedCatalogs;
};

/// Offline play: contacts nothing, so only what is cached can be loaded.
class ContentLocalService final : public ContentService {
public:
    using ContentService::ContentService;

    Engine::Task<bool> InitializeAsync() override;
};

} // namespace Episodes
