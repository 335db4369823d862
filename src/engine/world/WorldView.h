#pragma once

#include "engine/world/ImageCache.h"

#include <QImage>
#include <QQuickItem>

namespace Engine {

class Camera;

/// Shows the sprites of all scenes as the main camera sees them. It is redrawn only after a frame that changed them.
class WorldView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WorldView(QQuickItem* parent = nullptr);

private:
    struct Drawn {
        QString file;
        QColor color;
        /// In the sprite's own units.
        QRectF bounds;
        QTransform toScreen;
        double saturation;
        Picture picture;

        bool operator==(const Drawn& other) const;
    };

    /// A picture in use, which is held whatever the cache forgets meanwhile.
    struct Held {
        double scale = 0;
        Future<Picture> loading;
        Picture shown;
    };

    void Refresh();
    double WantedScale(const Drawn& sprite) const;
    std::vector<Drawn> Collect(const Camera& camera) const;
    QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override;

    std::vector<Drawn> _drawn;
    QHash<QString, Held> _pictures;
    Owner _owner;
};

} // namespace Engine
