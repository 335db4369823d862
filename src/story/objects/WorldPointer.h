#pragma once

#include <QTransform>

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

namespace Narrex {

/// The window's size, in virtual pixels.
QSizeF ScreenSize();
QPointF PointerInWorld(const Engine::Camera& camera);

/// Whether the pointer is on a sprite or collider of the object or below it, with no control in between.
bool IsUnderPointer(Engine::SceneObject& object);
/// Whether the main camera shows any sprite of the object or below it.
bool IsOnScreen(Engine::SceneObject& object);

} // namespace Narrex
