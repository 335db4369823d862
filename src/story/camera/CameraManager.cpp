/*
 * Drives two tweens that run independently: one moves the opacity of a full-screen overlay, the
 * other a camera's position, rotation and size. A new fade first runs the pending one to its end,
 * so that its action still happens, while a new pan kills the running one where it is. FadeToView
 * chains the two, moving the camera in the action of the covering fade and clearing the screen
 * after it. A swipe pan is an ordinary pan whose arrival turns on the flag behind the swipe icon.
 */
#include "story/camera/CameraManager.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneManager.h"
#include "story/camera/View.h"
#include "ui/window/GameWindow.h"

namespace Narrex {
namespace {

constexpr double LeftoverFadeSeconds = 0.35;

// The bounds may come in either order, which std::clamp alone does not allow: 9 between 8 and 2
// gives 8, and 5 stays 5.
float Between(float value, float first, float second) {
    return std::clamp(value, std::min(first, second), std::max(first, second));
}

// Clamps x and y separately, so the result lies in the rectangle that the two views span and not
// necessarily on the line between them.
QVector3D CalcCameraPosition(const QVector3D& position, const CameraPose& a, const CameraPose& b) {
    return {Between(position.x(), a.position.x(), b.position.x()),
            Between(position.y(), a.position.y(), b.position.y()), position.z()};
}

float CalcCameraSize(const QVector3D& position, const CameraPose& a, const CameraPose& b) {
    const QVector3D way = b.position - a.position;
    // Projects the position onto the way from a to b, as a share of its length. With sizes 4 and
    // 6, a point halfway gives 0.5 and so a size of 5. Views at the same place would divide by
    // zero, so the share is 0 there and a's size is used.
    const float along = way.isNull() ? 0 : QVector3D::dotProduct(position - a.position, way) / way.lengthSquared();
    return std::lerp(a.size, b.size, std::clamp(along, 0.0F, 1.0F));
}

} // namespace

CameraPose CameraPose::Of(const View& view) {
    return {view.Position(), view.Rotation(), view.ViewSize};
}

CameraPose CameraPose::Of(const Engine::Camera& camera) {
    return {camera.Position(), camera.Rotation(), camera.orthographicSize};
}

void CameraManager::OnCreated() {
    Engine::SceneManager::Current().OnActiveSceneChanged.Subscribe(*this, [this] {
        // Killed, not finished: the action of a fade begun in the old scene must not run in the
        // new one. The alpha stays where it was, which is why the leftover is looked at next.
        _fadeTween.Kill();
        StopSwipePan();
        Start(ClearLeftoverFade());
    });
}

Engine::Task<> CameraManager::ClearLeftoverFade() {
    // Whoever covered the screen is gone. Unless the new scene fades in by itself, nobody else would clear it.
    co_await Engine::NextFrame();
    if (_fadeAlpha > 0 && !_fadeTween.IsActive()) {
        Fade(0, LeftoverFadeSeconds);
    }
}

void CameraManager::SetScreenFadeTexture(const QColor& color, const Engine::Sprite& picture) {
    // A picture turns the colour transparent, so that only the picture covers the screen.
    _fadeColor = picture ? QColor(Qt::transparent) : color;
    _fadeImage = picture.Url();
    Q_EMIT fadeTextureChanged();
}

void CameraManager::Fade(double targetAlpha, double duration, Engine::Action action, Engine::Ease ease) {
    ShowOverlay();
    FinishFade();
    _fadeTween =
        Engine::Play(*this, Engine::Move(this, "fadeAlpha", targetAlpha, duration).Eased(ease)).OnComplete(action);
    // A fade of no length is complete, action included, before this returns. FadeToView relies on
    // it when there is no fade out.
    if (qFuzzyIsNull(duration)) {
        _fadeTween.Finish();
    }
}

void CameraManager::ShowOverlay() {
    if (!_overlay) {
        Ui::GameWindow& window = Ui::GameWindow::Current();
        _overlay = window.Instantiate("ScreenFade", window.LayerItem(Ui::Layer::Fade), this);
    }
}

void CameraManager::SetSwipePanActive(bool active) {
    _swipePanActive = active;
    if (active) {
        ShowOverlay();
    }
    Q_EMIT swipeChanged();
}

void CameraManager::FinishFade() {
    // A fade's action often starts the next one.
    while (_fadeTween.IsActive()) {
        _fadeTween.Finish();
    }
}

void CameraManager::FadeToView(Engine::Camera& camera, const View& view, double duration, bool fadeOut,
                               Engine::Action action, Engine::Ease fadeEase) {
    StopSwipePan();
    FinishFade();
    // Written as a property so that fadeAlphaChanged is emitted, which a plain assignment to the
    // member would not do.
    setProperty("fadeAlpha", 0);
    // A duration of 2 gives 1 second to cover and 1 to clear. Without the fade out, the cover is
    // instant and clearing takes all 2.
    const double outSeconds = fadeOut ? duration / 2 : 0;
    // The pose is copied and the camera held weakly, since either object may be gone once the
    // screen is covered. Without a camera the pan only logs a warning, and the screen still
    // clears.
    const auto uncover = [=, this, camera = QPointer(&camera), pose = CameraPose::Of(view)] {
        PanToPosition(camera, pose, 0);
        Fade(0, duration - outSeconds, action, fadeEase);
    };
    Fade(1, outSeconds, uncover, fadeEase);
}

Engine::Tween CameraManager::PanToPosition(Engine::Camera* camera, CameraPose pose, double duration,
                                           Engine::Action arriveAction, PanEases eases) {
    if (!camera) {
        Engine::Log::Warning("Camera is null");
        return {};
    }
    _panTween.Kill();
    // Taken once at the start, so that each step interpolates between fixed ends and not from the
    // last step.
    const CameraPose from = CameraPose::Of(*camera);
    if (setCameraZ) {
        pose.position.setZ(from.position.z());
    }

    const auto motion = [duration](Engine::Ease ease, Engine::Motion::Writer write) {
        return Engine::Motion{[write] { return write; }, duration, ease};
    };
    const auto zoom = [=](double t) { camera->orthographicSize = Engine::Lerp(from.size, pose.size, t); };
    const auto move = [=](double t) { camera->SetPosition(Engine::Lerp(from.position, pose.position, t)); };
    const auto turn = [=](double t) { camera->SetRotation(QQuaternion::slerp(from.rotation, pose.rotation, t)); };
    _panTween = Engine::Sequence()
                    .Append(motion(eases.size, zoom))
                    .Join(motion(eases.position, move))
                    .Join(motion(eases.rotation, turn))
                    .Play(*camera)
                    .OnComplete(std::move(arriveAction));
    if (qFuzzyIsNull(duration)) {
        _panTween.Finish();
    }
    return _panTween;
}

void CameraManager::Stop() {
    // The fade goes first, because its action may start a pan, as in FadeToView, and that pan is
    // then finished too.
    FinishFade();
    _panTween.Finish();
}

void CameraManager::StartSwipePan(Engine::Camera* camera, const View& viewA, const View& viewB, double duration,
                                  Engine::Action arriveAction) {
    const CameraPose a = CameraPose::Of(viewA);
    const CameraPose b = CameraPose::Of(viewB);
    const QVector3D position = CalcCameraPosition(camera ? camera->Position() : QVector3D(), a, b);
    // The empty rotation is the identity, so the camera also turns upright on the way. A null
    // camera ends in the warning of PanToPosition, and a pan that is killed never arrives; in both
    // cases the swipe stays off.
    PanToPosition(camera, {position, {}, CalcCameraSize(position, a, b)}, duration, [this, arriveAction] {
        SetSwipePanActive(true);
        if (arriveAction) {
            arriveAction();
        }
    });
}

} // namespace Narrex
