#pragma once

#include "engine/world/WorldObject.h"

namespace Engine {

/// An orthographic camera that looks at the world's x-y plane.
class Camera : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")
    Q_PROPERTY(double saturation MEMBER _saturation NOTIFY gradingChanged)

public:
    /// Shows a full-screen picture from its top to its bottom.
    static constexpr float DefaultSize = 2.5;

    Camera() : WorldObject("Main Camera") {}

    /// The first camera of the active scene, if it has one.
    static Camera* Main();

    /// Half of the height it shows, in world units.
    float orthographicSize = DefaultSize;
    /// Added to its place when it draws, so that a shake and a pan do not disturb each other.
    QPointF shake;

    /// Colour grading: from -100, which is grey, through 0, which changes nothing, to 100.
    double Saturation() const { return _saturation; }
    void SetSaturation(double saturation) { setProperty("saturation", saturation); }

    /// To the points of a screen of that size, whose y runs down.
    QTransform WorldToScreen(const QSizeF& screen) const;

Q_SIGNALS:
    void gradingChanged();

private:
    double _saturation = 0;
};

} // namespace Engine
