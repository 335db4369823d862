#include "engine/world/WorldView.h"

#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/Camera.h"
#include "engine/world/ImageCache.h"
#include "engine/world/PictureNode.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

bool WorldView::Drawn::operator==(const Drawn& other) const {
    return image.cacheKey() == other.image.cacheKey() && color == other.color && height == other.height &&
           toScreen == other.toScreen && saturation == other.saturation;
}

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setClip(true);
    MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] { Refresh(); });
}

void WorldView::Refresh() {
    const Camera* camera = Camera::Main();
    std::vector<Drawn> drawn = camera ? Collect(*camera) : std::vector<Drawn>();

    QHash<QString, Future<QImage>> pictures;
    for (Drawn& sprite : drawn) {
        const QString& file = sprite.file;
        const Future<QImage> picture = _pictures.contains(file) ? _pictures[file] : ImageCache::Current().Load(file);
        pictures.insert(file, picture);
        sprite.image = picture.IsDone() ? picture.Result() : QImage();
    }
    _pictures = std::move(pictures);

    std::erase_if(drawn, [](const Drawn& sprite) { return sprite.image.isNull() || sprite.color.alpha() == 0; });
    if (drawn != _drawn) {
        _drawn = std::move(drawn);
        update();
    }
}

std::vector<WorldView::Drawn> WorldView::Collect(const Camera& camera) const {
    SceneManager& scenes = SceneManager::Current();
    std::multimap<std::pair<int, int>, const SpriteRenderer*> renderers;
    for (Scene* scene : {&scenes.Project(), scenes.Active()}) {
        for (const SpriteRenderer* renderer : scene->Root().FindAll<SpriteRenderer>()) {
            renderers.emplace(renderer->SortingKey(), renderer);
        }
    }

    const QTransform worldToScreen = camera.WorldToScreen(size());
    std::vector<Drawn> drawn;
    for (const auto& [key, renderer] : renderers) {
        if (renderer->IsEnabled() && renderer->sprite) {
            // A picture's y runs down, the world's up.
            const QTransform toWorld = QTransform::fromScale(1, -1) * renderer->LocalToWorld().toTransform(0);
            drawn.push_back({renderer->sprite.file, renderer->color, renderer->height, toWorld * worldToScreen,
                             camera.Saturation()});
        }
    }
    return drawn;
}

QSGNode* WorldView::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    root = root ? root : new QSGNode;
    std::vector<std::unique_ptr<PictureNode>> spare;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        spare.emplace_back(static_cast<PictureNode*>(child));
    }
    for (const Drawn& sprite : _drawn) {
        const PictureNode::Look look{sprite.image.cacheKey(), sprite.saturation, sprite.color.rgb()};
        const auto kept = std::ranges::find_if(spare, [&](const auto& node) { return node && node->Shows(look); });
        PictureNode* node = kept != spare.end() ? kept->release() : new PictureNode(*window(), sprite.image, look);

        // Laid out in pixels, because the software back-end rounds a node's rectangle to whole units.
        const QSizeF pixels = sprite.image.size();
        const double unit = sprite.height > 0 ? sprite.height / pixels.height() : 1 / SpriteRenderer::PixelsPerUnit;
        node->Place(QRectF(QPointF(-pixels.width(), -pixels.height()) / 2, pixels),
                    QTransform::fromScale(unit, unit) * sprite.toScreen, sprite.color.alphaF());
        root->appendChildNode(node);
    }
    return root;
}

} // namespace Engine
