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

    /// The parent, unless it has no place.
    WorldObject* WorldParent() const { return dynamic_cast<WorldObject*>(Parent()); }
    /// Moves below another object, and keeps its position and rotation in the world.
    void SetParent(SceneObject& parent);

    /// Whether it has moved, turned or grown since this was last set to false.
    bool HasChanged() const { return _unchangedPose != LocalToWorld(); }
    void SetHasChanged(bool changed) { _unchangedPose = changed ? std::nullopt : std::optional(LocalToWorld()); }

private:
    QMatrix4x4 ParentToWorld() const;
    QQuaternion ParentRotation() const;

    std::optional<QMatrix4x4> _unchangedPose;
};

} // namespace Engine
