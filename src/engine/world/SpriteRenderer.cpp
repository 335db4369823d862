#include "engine/world/SpriteRenderer.h"

#include <QHash>

namespace Engine {

std::pair<int, int> SpriteRenderer::SortingKey() const {
    static const QHash<QString, int> layers{{"Background", -1}, {"Foreground", 1}, {"Overlay", 2}};
    return {layers.value(sortingLayer), sortingOrder};
}

} // namespace Engine
