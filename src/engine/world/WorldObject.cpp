/*
 * Derives an object's place in the world from its chain of parents, up to the first that has no
 * place. Nothing is stored, so a parent's move shows at once.
 */
#include "engine/world/WorldObject.h"

#include "engine/scene/Nesting.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

QMatrix4x4 WorldObject::LocalToWorld() const {
    QMatrix4x4 matrix = ParentToWorld();
    matrix.translate(localPosition);
    matrix.rotate(localRotation);
    matrix.scale(localScale);
    return matrix;
}

void WorldObject::SetParent(SceneObject& parent) {
    RequireRoomBelow(parent, *this);
    // Both are read before the move, since they follow from the parent. The local scale is left as
    // it is, so the size in the world may change.
    const QVector3D position = Position();
    const QQuaternion rotation = Rotation();
    if (SceneManager::Move(*this, parent)) {
        SetPosition(position);
        SetRotation(rotation);
    }
}

QMatrix4x4 WorldObject::ParentToWorld() const {
    const WorldObject* parent = WorldParent();
    return parent ? parent->LocalToWorld() : QMatrix4x4();
}

QQuaternion WorldObject::ParentRotation() const {
    const WorldObject* parent = WorldParent();
    return parent ? parent->Rotation() : QQuaternion();
}

} // namespace Engine
