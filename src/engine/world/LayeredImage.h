#pragma once

#include "engine/async/Task.h"

#include <QImage>
#include <QQuickItem>

namespace Engine {

/// Stacks aligned pictures, the first at the bottom, into one, so that they fade as one. The result is fitted into the
/// item and stands on its lower edge. It changes only when all the new layers have been decoded.
class LayeredImage : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The pictures' files.
    Q_PROPERTY(QStringList layers READ Layers WRITE SetLayers NOTIFY layersChanged)
    Q_PROPERTY(bool mirror MEMBER _mirror NOTIFY lookChanged)
    /// As a camera's.
    Q_PROPERTY(double saturation MEMBER _saturation NOTIFY lookChanged)

public:
    explicit LayeredImage(QQuickItem* parent = nullptr);

    QStringList Layers() const { return _layers; }
    void SetLayers(const QStringList& layers);

Q_SIGNALS:
    void layersChanged();
    void lookChanged();

private:
    /// How much of the files' detail the item can show.
    double WantedScale() const;
    Task<> Combine(QStringList layers, double scale);
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QStringList _layers;
    bool _mirror = false;
    double _saturation = 0;
    QImage _picture;
    /// Of the picture, or of the one being combined; 0 when the layers have changed since.
    double _scale = 0;
    Future<> _combining;
    Owner _owner;
};

} // namespace Engine
