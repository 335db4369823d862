#pragma once

#include "engine/async/Task.h"

#include <QCache>
#include <QImage>

namespace Engine {

/// A decoded picture without its transparent margins, which are most of a portrait's layer.
struct Picture {
    /// Its offset() is where it lies on the canvas.
    QImage image;
    QSize canvas;
};

/// Decodes pictures on the worker thread and keeps the ones used last. A picture's memory is released once it has left
/// the cache and nothing shows it any more.
class ImageCache {
public:
    static ImageCache& Current();

    /// At `scale` of the file's own size. A file that cannot be decoded is logged and gives a null image.
    Future<Picture> Load(const QString& file, double scale);
    /// From the file's header; empty when it is no picture.
    QSize SizeOf(const QString& file);
    void UnloadUnused() { _recent.clear(); }

private:
    static constexpr qsizetype BudgetBytes = 16 << 20;

    Task<Picture> Decode(QString key, QString file, double scale);

    QCache<QString, Picture> _recent{BudgetBytes};
    QHash<QString, Future<Picture>> _decoding;
    QHash<QString, QSize> _sizes;
    Owner _owner;
};

/// The image with its colours multiplied by the tint, and with the saturation of a camera's colour grading.
QImage Graded(QImage image, double saturation, QRgb tint = qRgb(255, 255, 255));

} // namespace Engine
