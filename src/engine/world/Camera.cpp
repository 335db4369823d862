#include "engine/world/Camera.h"

#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

/// A screen wider than this sees less of the height instead of more of the sides, where the scenery would end.
constexpr double WidestAspect = 0.66;

} // namespace

Camera* Camera::Main() {
    Scene* scene = SceneManager::Current().Active();
    return scene ? scene->Root().Find<Camera>() : nullptr;
}

QTransform Camera::WorldToScreen(const QSizeF& screen) const {
    const double shownHeight = std::max(screen.height(), screen.width() / WidestAspect);
    const double scale = shownHeight / (2 * std::max(orthographicSize, 0.01F));
    const QVector3D position = Position() + QVector3D(shake);
    return QTransform()
        .translate(screen.width() / 2, screen.height() / 2)
        .scale(scale, -scale)
        .rotate(-Rotation().toEulerAngles().z())
        .translate(-position.x(), -position.y());
}

} // namespace Engine
