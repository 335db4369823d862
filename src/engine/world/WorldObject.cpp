#include "engine/world/WorldObject.h"

namespace Engine {

QMatrix4x4 WorldObject::LocalToWorld() const {
    QMatrix4x4 matrix = ParentToWorld();
    matrix.translate(localPosition);
    matrix.rotate(localRotation);
    matrix.scale(localScale);
    return matrix;
}

QMatrix4x4 WorldObject::ParentToWorld() const {
    const auto* parent = dynamic_cast<const WorldObject*>(Parent());
    return parent ? parent->LocalToWorld() : QMatrix4x4();
}

QQuaternion WorldObject::ParentRotation() const {
    const auto* parent = dynamic_cast<const WorldObject*>(Parent());
    return parent ? parent->Rotation() : QQuaternion();
}

} // namespace Engine
