#pragma once

#include "engine/world/Camera.h"

namespace Narrex {

/// A place for the camera to stand, and how much it shows from there.
class View : public Engine::WorldObject {
public:
    using WorldObject::WorldObject;

    float ViewSize = Engine::Camera::DefaultSize;

    /// How a saved episode names it: its parent's name, a full stop and its own.
    QString Id() const;
    /// The view of the active scene with that id, if there is one.
    static View* FindById(const QString& id);
};

} // namespace Narrex
