#include "engine/world/LayeredImage.h"

#include "engine/async/Wait.h"
#include "engine/world/ImageCache.h"
#include "engine/world/PictureNode.h"

#include <QPainter>

namespace Engine {
namespace {

QImage Stack(std::vector<QImage> layers) {
    std::erase_if(layers, std::mem_fn(&QImage::isNull));
    if (layers.empty()) {
        return {};
    }
    QImage picture(layers.front().size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QImage& layer : layers) {
        painter.drawImage(picture.rect(), layer);
    }
    return picture;
}

} // namespace

LayeredImage::LayeredImage(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &LayeredImage::lookChanged, this, &QQuickItem::update);
}

void LayeredImage::SetLayers(const QStringList& layers) {
    if (std::exchange(_layers, layers) != layers) {
        _owner.EndAll();
        _owner.Start(Combine(layers));
        Q_EMIT layersChanged();
    }
}

Task<> LayeredImage::Combine(QStringList layers) {
    std::vector<Future<QImage>> loading;
    for (const QString& file : layers) {
        loading.push_back(ImageCache::Current().Load(file));
    }
    std::vector<QImage> images;
    for (const Future<QImage>& image : loading) {
        images.push_back(co_await image);
    }
    if (images.empty()) {
        _picture = {};
    } else {
        _picture = co_await OnWorker([images] { return Stack(images); });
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
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (_picture.isNull() || size().isEmpty()) {
        return nullptr;
    }
    const PictureNode::Look look{_picture.cacheKey(), _saturation, qRgb(255, 255, 255)};
    if (!node || !node->Shows(look)) {
        node = std::make_unique<PictureNode>(*window(), _picture, look);
    }
    const QSizeF fitted = QSizeF(_picture.size()).scaled(size(), Qt::KeepAspectRatio);
    node->Place(QRectF({-fitted.width() / 2, -fitted.height()}, fitted),
                QTransform::fromTranslate(width() / 2, height()).scale(_mirror ? -1 : 1, 1));
    return node.release();
}

} // namespace Engine
