#pragma once

#include "story/camera/CameraManager.h"
#include "story/camera/View.h"
#include "story/engine/Command.h"
#include "story/format/SceneRef.h"

namespace Narrex {

using ViewRef = SceneRef<View, "view">;

/// The base of the commands that fade the screen or move the camera.
class CameraCommand : public Command {
protected:
    static CameraManager& Cameras();
    /// The command's "targetCamera", or else the scene's main one.
    Engine::Camera* TargetCamera() const;

    /// Makes the view the one that speakers pan about and that a resumed episode opens at. Null only forgets the
    /// former.
    void SetActiveView(View* view) const;

    /// Covers the screen, runs `change`, clears the screen and runs `onClear`. When this turn ends early the change is
    /// left out, but the screen is still cleared.
    void BehindFade(const QColor& color, double duration, Engine::Action change, Engine::Action onClear);

    SceneRef<Engine::Camera, "camera"> _targetCamera;
};

} // namespace Narrex
