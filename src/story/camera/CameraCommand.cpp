/*
 * Gives the camera commands their shared manager, target camera, active view and a change made
 * behind a covered screen.
 */
#include "story/camera/CameraCommand.h"

#include "data/records/Player.h"
#include "story/engine/NarrexManager.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Narrex {

CameraManager& CameraCommand::Cameras() {
    return NarrexManager::Instance()->GetCameraManager();
}

Engine::Camera* CameraCommand::TargetCamera() const {
    Engine::Camera* camera = _targetCamera.Get();
    return camera ? camera : Engine::Camera::Main();
}

void CameraCommand::SetActiveView(View* view) const {
    Service<ISpeakerAnimator>().activeView = view;
    if (view) {
        Data::Player::EpisodeData().viewID = view->Id();
    }
}

void CameraCommand::BehindFade(const QColor& color, double duration, Engine::Action change, Engine::Action onClear) {
    // Only the change is bound to the turn; the clearing stands outside that guard. Each half
    // takes the whole duration, so 1 means a second to cover and another to clear.
    const auto whenCovered = [duration, onClear, change = WhileExecuting().Bound(std::move(change))] {
        Engine::Guarded(change);
        Cameras().Fade(0, duration, onClear);
    };
    Cameras().SetScreenFadeTexture(color);
    Cameras().Fade(1, duration, whenCovered);
}

} // namespace Narrex
