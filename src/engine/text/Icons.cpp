/*
 * Loads a shipped icon, scaled to fit a square, and paints it in one colour unless a coloured form
 * is wanted and found.
 */
#include "engine/text/Icons.h"

#include "engine/content/AssetSet.h"

#include <QPainter>

namespace Engine {
namespace {

QImage Load(const QString& path, int side) {
    const QImage image = ShippedAssets().Has(path) ? QImage(Shipped(path)) : QImage();
    // The proportions are kept, so a 100 by 50 picture with a side of 20 becomes 20 by 10.
    return image.isNull() ? image
                          : image.convertedTo(QImage::Format_ARGB32_Premultiplied)
                                .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage IconImage(const QString& name, int side, const QColor& color, bool ownColors) {
    if (ownColors) {
        if (const QImage colored = Load("art/icons/color/" + name, side); !colored.isNull()) {
            return colored;
        }
    }
    QImage icon = Load("art/icons/" + name, side);
    if (!icon.isNull()) {
        QPainter painter(&icon);
        // SourceIn keeps the icon's alpha and replaces its colours, so only its shape matters.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), color);
    }
    return icon;
}

} // namespace Engine
