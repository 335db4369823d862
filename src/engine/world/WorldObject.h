#pragma once

#include "engine/scene/SceneObject.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace Engine {

/// A scene object with a place in the world, given relative to its parent. X runs right and y up.
class WorldObject : public SceneObject {
public:
    using SceneObject::SceneObject;

    QVector3D localPosition;
    QQuaternion localRotation;
    QVector3D localScale{1, 1, 1};
    QString tag;

    QMatrix4x4 LocalToWorld() const;
    QVector3D Position() const { return ParentToWorld().map(localPosition); }
    void SetPosition(const QVector3D& position) { localPosition = ParentToWorld().inverted().map(position); }
    QQuaternion Rotation() const { return ParentRotation() * localRotation; }
    void SetRotation(const QQuaternion& rotation) { localRotation = ParentRotation().inverted() * rotation; }

private:
    QMatrix4x4 ParentToWorld() const;
    QQuaternion ParentRotation() const;
};

} // namespace Engine
