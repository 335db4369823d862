#pragma once

#include "engine/container/SignalBus.h"
#include "engine/scene/SceneObject.h"

namespace Narrex {

class CameraManager;
class GlobalVariables;
class MusicManager;

/// Carries the parts of the story engine that outlive a scene. They are there as soon as it is.
class NarrexManager final : public Engine::SceneObject {
public:
    NarrexManager();

    /// Made on first use. None, with a warning, while the application is quitting.
    static NarrexManager* Instance();

    CameraManager& GetCameraManager() const { return _cameraManager; }
    MusicManager& GetMusicManager() const { return _musicManager; }
    Engine::SignalBus& GetEventDispatcher() { return _eventDispatcher; }
    GlobalVariables& GetGlobalVariables() const;

private:
    CameraManager& _cameraManager;
    MusicManager& _musicManager;
    Engine::SignalBus _eventDispatcher;
};

} // namespace Narrex
