/*
 * Flattens a list of layer files into one picture and draws it as a single node. At the end of a
 * frame the wanted scale is compared with the one last asked for, and a larger one starts Combine,
 * which loads the layers and stacks them on the worker. SetLayers sets the scale back to 0 and so
 * leads down the same path. Until Combine is through, the old picture stays on the screen.
 */
#include "engine/world/LayeredImage.h"

#include "engine/async/Wait.h"
#include "engine/scene/Viewport.h"
#include "engine/world/ImageCache.h"
#include "engine/world/PictureNode.h"

#include <QPainter>
#include <QQuickWindow>

namespace Engine {
namespace {

/// Scales come in steps, so that resizing the window does not decode the layers for every pixel.
constexpr double ScaleSteps = 20;

QImage Stack(std::vector<Picture> layers) {
    // A layer that could not be read is left out, and the others still show.
    std::erase_if(layers, [](const Picture& layer) { return layer.image.isNull(); });
    if (layers.empty()) {
        return {};
    }
    QImage picture(layers.front().canvas, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [image, canvas] : layers) {
        // A layer is stretched to the first one's canvas, and its offset with it: from a canvas
        // 500 wide to one 1000 wide, an offset of 30 lands at 60.
        painter.setTransform(QTransform::fromScale(double(picture.width()) / canvas.width(),
                                                   double(picture.height()) / canvas.height()));
        painter.drawImage(image.offset(), image);
    }
    return picture;
}

} // namespace

LayeredImage::LayeredImage(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &LayeredImage::lookChanged, this, &QQuickItem::update);
    MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] {
        // Only a larger scale counts, so an item that shrinks keeps its finer picture.
        if (const double scale = WantedScale(); scale > _scale) {
            _combining.Cancel();
            // The scale is stored at the start, or the next frame would cancel this work and begin
            // it again.
            _combining = _owner.Start(Combine(_layers, _scale = scale));
        }
    });
}

void LayeredImage::SetLayers(const QStringList& layers) {
    if (std::exchange(_layers, layers) != layers) {
        _combining.Cancel();
        _scale = 0;
        Q_EMIT layersChanged();
    }
}

double LayeredImage::WantedScale() const {
    const int drawn = _layers.isEmpty() ? 0 : ImageCache::Current().SizeOf(_layers.front()).height();
    const double exact = drawn > 0 ? height() * PixelScale(window()) / drawn : 1;
    // An item 300 high with a pixel scale of 2 and a file 1000 high needs 0.6, which is step 12 of
    // 20. The small subtraction keeps a rounding error from making that 13. With no layers the
    // result is 1, so Combine still runs and clears the picture.
    return std::clamp(std::ceil(exact * ScaleSteps - 1e-6), 1.0, ScaleSteps) / ScaleSteps;
}

Task<> LayeredImage::Combine(QStringList layers, double scale) {
    std::vector<Future<Picture>> loading;
    for (const QString& file : layers) {
        // All layers are asked for before the first is awaited.
        loading.push_back(ImageCache::Current().Load(file, scale));
    }
    std::vector<Picture> pictures;
    for (const Future<Picture>& picture : loading) {
        pictures.push_back(co_await picture);
    }
    if (pictures.empty()) {
        _picture = {};
    } else {
        _picture = co_await OnWorker([pictures] { return Stack(pictures); });
    }
    update();
}

void LayeredImage::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

QSGNode* LayeredImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Holding the old node here deletes it when it is replaced or when nothing is to be drawn.
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (_picture.isNull() || size().isEmpty()) {
        return nullptr;
    }
    const PictureNode::Look look{_picture.cacheKey(), _saturation, qRgb(255, 255, 255)};
    if (!node || !node->Shows(look)) {
        node = std::make_unique<PictureNode>(*window(), _picture, look);
    }
    const QSizeF fitted = QSizeF(_picture.size()).scaled(size(), Qt::KeepAspectRatio);
    // The origin is the middle of the lower edge, so mirroring leaves the picture in place. In an
    // item of 200 by 300, a picture of 100 by 200 becomes 150 by 300 and covers x from 25 to 175.
    node->Place(QRectF({-fitted.width() / 2, -fitted.height()}, fitted),
                QTransform::fromTranslate(width() / 2, height()).scale(_mirror ? -1 : 1, 1));
    return node.release();
}

} // namespace Engine
