#pragma once

#include "engine/content/Sprite.h"
#include "engine/world/WorldObject.h"

#include <QColor>

namespace Engine {

/// Draws a sprite centred on its place.
class SpriteRenderer : public WorldObject {
public:
    static constexpr float PixelsPerUnit = 384;

    using WorldObject::WorldObject;

    Sprite sprite;
    /// Multiplies the sprite's own colours.
    QColor color = Qt::white;
    /// "Background", "Default", "Foreground" or "Overlay", from back to front. Any other name counts as "Default".
    QString sortingLayer = "Default";
    int sortingOrder = 0;
    /// In world units. At 0 the size follows from the picture's pixels.
    float height = 0;

    /// Sprites are drawn in rising order of this.
    std::pair<int, int> SortingKey() const;
    /// What the picture covers, before the object's own position, rotation and scale.
    QRectF LocalBounds() const;
};

} // namespace Engine
