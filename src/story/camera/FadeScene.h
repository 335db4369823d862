#pragma once

#include "story/camera/CameraManager.h"
#include "story/engine/NarrexManager.h"

namespace Narrex {

/// Lets its scene fade in from black.
class FadeScene : public Engine::SceneObject {
    void OnCreated() override {
        _cameraManager.SetScreenFadeTexture(Qt::black);
        _cameraManager.Fade(1, 0);
    }

    void OnFirstFrame() override { _cameraManager.Fade(0, 1); }

    CameraManager& _cameraManager = NarrexManager::Instance()->GetCameraManager();
};

} // namespace Narrex
