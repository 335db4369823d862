#pragma once

#include "engine/world/WorldObject.h"
#include "story/controls/ControlFace.h"

namespace Narrex {

/// A button, field, toggle, slider or image that a story puts on the screen. Its place counts from the screen's middle
/// in the world's units, wherever the camera is.
class SceneControl : public Engine::WorldObject {
public:
    /// `width` is in virtual pixels.
    SceneControl(const QString& templateName, double width);

    ControlFace& Face;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    double _width;
};

} // namespace Narrex
