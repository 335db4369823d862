#pragma once

#include "engine/content/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <QQuaternion>
#include <QQuickItem>
#include <QVector3D>

#include <map>

namespace Engine {
class Camera;
}

namespace Narrex {

class View;

struct CameraPose {
    QVector3D position;
    QQuaternion rotation;
    float size = 0;

    static CameraPose Of(const View& view);
    static CameraPose Of(const Engine::Camera& camera);
};

struct PanEases {
    Engine::Ease size = Engine::Ease::InOutQuad;
    Engine::Ease position = Engine::Ease::InOutQuad;
    Engine::Ease rotation = Engine::Ease::InOutQuad;
};

/// Fades the screen and moves cameras. It outlives the scenes, so the actions given to it are bound to their owners.
class CameraManager : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")
    Q_PROPERTY(double fadeAlpha MEMBER _fadeAlpha NOTIFY fadeAlphaChanged)
    Q_PROPERTY(QColor fadeColor MEMBER _fadeColor NOTIFY fadeTextureChanged)
    Q_PROPERTY(QUrl fadeImage MEMBER _fadeImage NOTIFY fadeTextureChanged)
    Q_PROPERTY(QUrl swipeIcon READ SwipeIcon NOTIFY swipeChanged)
    Q_PROPERTY(QPointF swipeIconPosition MEMBER swipeIconPosition NOTIFY swipeChanged)

public:
    CameraManager() : SceneObject("CameraManager") {}

    /// Shown while a swipe pan is active, at a place given in shares of the screen.
    Engine::Sprite swipePanIcon;
    QPointF swipeIconPosition{1, 0};
    /// Whether a pan leaves the camera at its own depth.
    bool setCameraZ = true;
    std::map<QString, CameraPose> storedViews;

    /// 0 is clear and 1 covered.
    double FadeAlpha() const { return _fadeAlpha; }
    /// What covers the screen while it is faded: the picture, or without one the colour.
    void SetScreenFadeTexture(const QColor& color, const Engine::Sprite& picture = {});

    /// A running fade is finished first, action and all.
    void Fade(double targetAlpha, double duration, Engine::Action action = {},
              Engine::Ease ease = Engine::Ease::InOutQuad);
    /// Covers the screen, puts the camera at the view and clears the screen again.
    void FadeToView(Engine::Camera& camera, const View& view, double duration, bool fadeOut, Engine::Action action = {},
                    Engine::Ease fadeEase = Engine::Ease::InOutQuad);
    /// A running pan stops where it is, without arriving.
    Engine::Tween PanToPosition(Engine::Camera* camera, CameraPose pose, double duration,
                                Engine::Action arriveAction = {}, PanEases eases = {});
    /// Finishes the running fade and pan.
    void Stop();

    /// Brings the camera to the nearest place between the two views.
    void StartSwipePan(Engine::Camera* camera, const View& viewA, const View& viewB, double duration,
                       Engine::Action arriveAction);
    void StopSwipePan() { SetSwipePanActive(false); }
    bool IsSwipePanActive() const { return _swipePanActive; }
    QUrl SwipeIcon() const { return _swipePanActive ? swipePanIcon.Url() : QUrl(); }

Q_SIGNALS:
    void fadeAlphaChanged();
    void fadeTextureChanged();
    void swipeChanged();

private:
    void OnCreated() override;
    void ShowOverlay();
    void SetSwipePanActive(bool active);
    void FinishFade();
    Engine::Task<> ClearLeftoverFade();

    double _fadeAlpha = 0;
    QColor _fadeColor = Qt::black;
    QUrl _fadeImage;
    bool _swipePanActive = false;
    std::unique_ptr<QQuickItem> _overlay;
    Engine::Tween _fadeTween;
    Engine::Tween _panTween;
};

} // namespace Narrex
