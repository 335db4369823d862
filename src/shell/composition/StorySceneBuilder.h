#pragma once

#include "episodes/loading/ContentScenes.h"

namespace Shell {

/// Knows which installers and objects each kind of downloaded scene has.
class StorySceneBuilder final : public Episodes::IStorySceneBuilder {
public:
    void Build(Engine::Scene& scene, const QString& key, const Engine::AssetSet& assets) override;
};

} // namespace Shell
