/*
 * Answers whether the pointer is over a world object and whether any of the object's sprites is on
 * the screen. The main camera's WorldToScreen links the two spaces: the pointer is taken into the
 * world by its inverse, while outlines are taken onto the screen by the matrix itself. Without a
 * main camera both answers are no.
 */
#include "story/objects/WorldPointer.h"

#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/SpriteRenderer.h"
#include "story/input/DialogInput.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Input.h"
#include "ui/window/Items.h"

namespace Narrex {
namespace {

/// The continue button lies over all of the world, and hides none of it.
bool IsPointerOnControl() {
    QQuickItem& root = Ui::GameWindow::Current().Root();
    const QQuickItem* control = Ui::ControlAt(root, root.mapToScene(Ui::Input::Current().PointerPosition()));
    return control && !qobject_cast<DialogInput*>(Ui::Widget::Containing(control));
}

QPolygonF OutlineOf(const Engine::SpriteRenderer& renderer) {
    // The 0 drops the depth without any perspective. The result is a polygon, so a rotated sprite
    // is tested along its real edges.
    return renderer.LocalToWorld().toTransform(0).map(QPolygonF(renderer.LocalBounds()));
}

} // namespace

QSizeF ScreenSize() {
    return Ui::GameWindow::Current().Root().size();
}

QPointF PointerInWorld(const Engine::Camera& camera) {
    return camera.WorldToScreen(ScreenSize()).inverted().map(Ui::Input::Current().PointerPosition());
}

bool IsUnderPointer(Engine::SceneObject& object) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return false;
    }
    const QPointF pointer = PointerInWorld(*camera);
    const auto onSprite = [&](const Engine::SpriteRenderer* renderer) {
        return renderer->IsEnabled() && OutlineOf(*renderer).containsPoint(pointer, Qt::OddEvenFill);
    };
    // Only x and y of the world bounds count, so depth plays no part. The collider must be enabled
    // both as an object and in its settings.
    const auto onCollider = [&](const Engine::Collider* collider) {
        const auto [min, max] = collider->WorldBounds();
        return collider->IsEnabled() && collider->settings.enabled &&
               QRectF(min.toPointF(), max.toPointF()).contains(pointer);
    };
    return (std::ranges::any_of(object.FindAll<Engine::SpriteRenderer>(), onSprite) ||
            std::ranges::any_of(object.FindAll<Engine::Collider>(), onCollider)) &&
           !IsPointerOnControl();
}

bool IsOnScreen(Engine::SceneObject& object) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const QRectF screen({}, ScreenSize());
    return camera && std::ranges::any_of(object.FindAll<Engine::SpriteRenderer>(), [&](const auto* renderer) {
               // The box around the outline is compared with the screen, so a partial overlap is
               // enough. A fully transparent sprite does not count.
               return renderer->IsEnabled() && renderer->color.alpha() > 0 &&
                      camera->WorldToScreen(screen.size()).map(OutlineOf(*renderer)).boundingRect().intersects(screen);
           });
}

} // namespace Narrex
