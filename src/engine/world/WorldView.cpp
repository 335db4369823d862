/*
 * Draws the sprites of the project's scene and the active scene as the main camera sees them. At
 * the end of a frame, Refresh collects them in drawing order, gives them their pictures and stores
 * the list if it differs from the last one. That asks for a repaint, in which updatePaintNode
 * turns the stored list into nodes and reuses those whose texture still fits.
 */
#include "engine/world/WorldView.h"

#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Viewport.h"
#include "engine/world/Camera.h"
#include "engine/world/PictureNode.h"
#include "engine/world/SpriteRenderer.h"

#include <QQuickWindow>

namespace Engine {

bool WorldView::Drawn::operator==(const Drawn& other) const {
    // Cache keys stand for the images, so no pixels are compared.
    return picture.image.cacheKey() == other.picture.image.cacheKey() && color == other.color &&
           bounds == other.bounds && toScreen == other.toScreen && saturation == other.saturation;
}

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setClip(true);
    MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] { Refresh(); });
}

void WorldView::Refresh() {
    const Camera* camera = Camera::Main();
    std::vector<Drawn> drawn = camera ? Collect(*camera) : std::vector<Drawn>();

    QHash<QString, Held> pictures;
    for (Drawn& sprite : drawn) {
        // A second sprite with the same file takes what the first one left in this pass, so the
        // larger of their scales wins. Otherwise the entry of the last frame goes on.
        Held held = pictures.value(sprite.file, _pictures.value(sprite.file));
        if (const double scale = WantedScale(sprite); scale > held.scale) {
            held.loading = ImageCache::Current().Load(sprite.file, held.scale = scale);
        }
        if (held.loading.IsDone()) {
            // Until a finer picture has loaded, the one before it stays in use.
            held.shown = held.loading.Result();
        }
        sprite.picture = held.shown;
        pictures.insert(sprite.file, held);
    }
    // Files that no collected sprite uses are missing from the new table, which lets go of their
    // pictures.
    _pictures = std::move(pictures);
    // Transparent sprites go only now, after their pictures have been asked for, so that one can
    // fade in without a late load.
    std::erase_if(drawn,
                  [](const Drawn& sprite) { return sprite.picture.image.isNull() || sprite.color.alpha() == 0; });
    if (drawn != _drawn) {
        _drawn = std::move(drawn);
        update();
    }
}

/// Art is drawn for screens twice as dense as the virtual layout, so half its size is often all that shows.
double WorldView::WantedScale(const Drawn& sprite) const {
    constexpr double HalfIsEnough = 0.6;
    const double shownHeight = sprite.toScreen.mapRect(sprite.bounds).height() * PixelScale(window());
    // A file 1000 high is loaded at half size while it shows at 600 pixels or fewer.
    return shownHeight <= HalfIsEnough * ImageCache::Current().SizeOf(sprite.file).height() ? 0.5 : 1;
}

std::vector<WorldView::Drawn> WorldView::Collect(const Camera& camera) const {
    SceneManager& scenes = SceneManager::Current();
    // Equal keys keep the order of insertion, so the project's sprites come before those of the
    // active scene.
    std::multimap<std::pair<int, int>, const SpriteRenderer*> renderers;
    // The active scene exists here, because the camera was found in it.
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
            // These products apply from left to right: flip, place in the world, then bring to the
            // screen.
            drawn.push_back({renderer->sprite.file, renderer->color, renderer->LocalBounds(), toWorld * worldToScreen,
                             camera.Saturation()});
        }
    }
    return drawn;
}

QSGNode* WorldView::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
    root = root ? root : new QSGNode;
    std::vector<std::unique_ptr<PictureNode>> spare;
    while (QSGNode* child = root->firstChild()) {
        // Children are painted in their order, so all are taken out and appended again. Those that
        // nobody claims are deleted with the list.
        root->removeChildNode(child);
        spare.emplace_back(static_cast<PictureNode*>(child));
    }
    for (const Drawn& sprite : _drawn) {
        const auto& [image, canvas] = sprite.picture;
        // Alpha is not part of the look but goes to Place, so a fade needs no new texture.
        const PictureNode::Look look{image.cacheKey(), sprite.saturation, sprite.color.rgb()};
        // A claimed entry is null from then on, so two equal sprites get a node each.
        const auto kept = std::ranges::find_if(spare, [&](const auto& node) { return node && node->Shows(look); });
        PictureNode* node = kept != spare.end() ? kept->release() : new PictureNode(*window(), image, look);

        // Laid out in pixels, because the software back-end rounds a node's rectangle to whole units.
        const double unit = sprite.bounds.height() / canvas.height();
        // The cropped image lies where it was on its canvas, whose middle is the origin: on a
        // canvas of 400 by 200, an offset of 50 and 20 puts its corner at -150 and -80.
        node->Place(QRectF(image.offset() - QPointF(canvas.width(), canvas.height()) / 2, image.size()),
                    QTransform::fromScale(unit, unit) * sprite.toScreen, sprite.color.alphaF());
        root->appendChildNode(node);
    }
    return root;
}

} // namespace Engine
