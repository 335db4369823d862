#pragma once

#include "engine/async/Task.h"

#include <QCache>
#include <QImage>

namespace Engine {

/// Decodes pictures on the worker thread and keeps the ones used last. A picture's memory is released once it has left
/// the cache and nothing shows it any more.
class ImageCache {
public:
    static ImageCache& Current();

    /// A file that cannot be decoded is logged and gives a null image.
    Future<QImage> Load(const QString& file);
    /// From the file's header; empty when it is no picture.
    QSize SizeOf(const QString& file);
    void UnloadUnused() { _recent.clear(); }

private:
    static constexpr qsizetype BudgetBytes = 80 << 20;

    Task<QImage> Decode(QString file);

    QCache<QString, QImage> _recent{BudgetBytes};
    QHash<QString, Future<QImage>> _decoding;
    QHash<QString, QSize> _sizes;
    Owner _owner;
};

/// The image with its colours multiplied by the tint, and with the saturation of a camera's colour grading.
QImage Graded(QImage image, double saturation, QRgb tint = qRgb(255, 255, 255));

} // namespace Engine
