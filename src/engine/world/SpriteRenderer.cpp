/*
 * Gives a sprite its rank in the drawing order and its size in world units.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/ImageCache.h"

#include <QHash>

namespace Engine {

std::pair<int, int> SpriteRenderer::SortingKey() const {
    static const QHash<QString, int> layers{{"Background", -1}, {"Foreground", 1}, {"Overlay", 2}};
    return {layers.value(sortingLayer), sortingOrder};
}

QRectF SpriteRenderer::LocalBounds() const {
    const QSizeF pixels = ImageCache::Current().SizeOf(sprite.file);
    if (pixels.isEmpty()) {
        return {};
    }
    // A picture of 768 by 384 pixels covers 2 by 1 units, or 6 by 3 with a height of 3.
    const QSizeF size = pixels * (height > 0 ? height / pixels.height() : 1.0 / PixelsPerUnit);
    return {QPointF(-size.width(), -size.height()) / 2, size};
}

} // namespace Engine
