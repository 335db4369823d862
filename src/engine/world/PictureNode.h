#pragma once

#include <QSGNode>

class QQuickWindow;
class QSGImageNode;

namespace Engine {

/// One graded picture in the scene graph, made of the nodes that every back-end can draw.
class PictureNode : public QSGTransformNode {
public:
    /// What decides the texture.
    struct Look {
        qint64 image;
        double saturation;
        QRgb tint;
        bool operator==(const Look&) const = default;
    };

    PictureNode(QQuickWindow& window, const QImage& image, const Look& look);

    bool Shows(const Look& look) const { return look == _look; }
    void Place(const QRectF& rectangle, const QTransform& transform = {}, double opacity = 1);

private:
    Look _look;
    QSGOpacityNode* _opacity;
    QSGImageNode* _image;
};

} // namespace Engine
