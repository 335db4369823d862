/*
 * Chains a transform, an opacity and an image node, so that moving or fading a picture takes only
 * a call of Place, while its graded texture is made once, in the constructor.
 */
#include "engine/world/PictureNode.h"

#include "engine/world/ImageCache.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Engine {

PictureNode::PictureNode(QQuickWindow& window, const QImage& image, const Look& look)
    : _look(look), _opacity(new QSGOpacityNode), _image(window.createImageNode()) {
    _image->setTexture(window.createTextureFromImage(Graded(image, look.saturation, look.tint)));
    // Without this, the texture would outlive the image node.
    _image->setOwnsTexture(true);
    _image->setSourceRect(image.rect());
    _image->setFiltering(QSGTexture::Linear);
    _opacity->appendChildNode(_image);
    appendChildNode(_opacity);
}

void PictureNode::Place(const QRectF& rectangle, const QTransform& transform, double opacity) {
    setMatrix(transform);
    _opacity->setOpacity(opacity);
    _image->setRect(rectangle);
}

} // namespace Engine
