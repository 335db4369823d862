#pragma once

#include "engine/async/Future.h"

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
        float height;
        QTransform toScreen;
        double saturation;
        QImage image;

        bool operator==(const Drawn& other) const;
    };

    void Refresh();
    std::vector<Drawn> Collect(const Camera& camera) const;
    QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override;

    std::vector<Drawn> _drawn;
    /// Holds the pictures in use, whatever the cache forgets meanwhile.
    QHash<QString, Future<QImage>> _pictures;
    Owner _owner;
};

} // namespace Engine
