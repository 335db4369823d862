/*
 * Splits the image id at its slashes into name, colour and mode, and has the engine draw the icon.
 */
#pragma once

#include "engine/text/Icons.h"

#include <QQuickImageProvider>

namespace Ui {

/// Answers "image://icon/<name>/<colour without #>/<own|tinted>". Tinting here needs no shader.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        const QStringList parts = id.split('/');
        // Without a source size in QML the requested width is not positive, so it is raised to 1.
        const QImage icon = Engine::IconImage(parts.value(0), std::max(requestedSize.width(), 1),
                                              QColor::fromString("#" + parts.value(1)), parts.value(2) == "own");
        *size = icon.size();
        return icon;
    }
};

} // namespace Ui
