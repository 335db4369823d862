#pragma once

#include "data/gamedata/StoryList.h"
#include "engine/async/Task.h"

namespace Platform {
class IHttpClient;
class IRemoteConfig;
struct Endpoints;
} // namespace Platform

namespace Data {

/// Gives nothing when the load has failed, as it has for a document without "Stories"; the reason is logged.
using StoryListLoad = Engine::Task<std::optional<StoryDto>>;

class IStoryListSource {
public:
    virtual ~IStoryListSource() = default;
    virtual StoryListLoad LoadStoryListAsync(QString appVersion) = 0;
};

class IStoryListLoader {
public:
    virtual ~IStoryListLoader() = default;
    virtual StoryListLoad LoadAsync(QString appVersion) = 0;
};

class StoryListLoader final : public IStoryListLoader {
public:
    explicit StoryListLoader(std::unique_ptr<IStoryListSource> source) : _source(std::move(source)) {}
    StoryListLoad LoadAsync(QString appVersion) override { return _source->LoadStoryListAsync(std::move(appVersion)); }

private:
    std::unique_ptr<IStoryListSource> _source;
};

/// From the remote configuration that was fetched last.
class RemoteStoryListLoader final : public IStoryListSource {
public:
    explicit RemoteStoryListLoader(const Platform::IRemoteConfig& config) : _config(config) {}
    StoryListLoad LoadStoryListAsync(QString appVersion) override;

private:
    const Platform::IRemoteConfig& _config;
};

class MirrorStoryListLoader final : public IStoryListSource {
public:
    MirrorStoryListLoader(const Platform::Endpoints& endpoints, Platform::IHttpClient& http)
        : _endpoints(endpoints), _http(http) {}
    StoryListLoad LoadStoryListAsync(QString appVersion) override;

private:
    const Platform::Endpoints& _endpoints;
    Platform::IHttpClient& _http;
};

/// From the copy that the last online start left, whatever its version.
class LocalStoryListLoader final : public IStoryListSource {
public:
    static constexpr auto FileName = "story_list.json";

    StoryListLoad LoadStoryListAsync(QString appVersion) override;
};

} // namespace Data
