#include "engine/world/ImageCache.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"

#include <QImageReader>

#include <span>

namespace Engine {
namespace {

/// The two formats that are drawn without conversion.
QImage::Format DrawableFormat(const QImage& image) {
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

ImageCache& ImageCache::Current() {
    return AppState<ImageCache>();
}

Future<QImage> ImageCache::Load(const QString& file) {
    if (const QImage* image = _recent.object(file)) {
        return Ready(*image);
    }
    if (!_decoding.contains(file)) {
        _decoding.insert(file, _owner.Start(Decode(file)));
    }
    return _decoding.value(file);
}

QSize ImageCache::SizeOf(const QString& file) {
    if (!_sizes.contains(file)) {
        _sizes.insert(file, QImageReader(file).size().expandedTo({0, 0}));
    }
    return _sizes[file];
}

Task<QImage> ImageCache::Decode(QString file) {
    const QImage image = co_await OnWorker([file] {
        const QImage decoded(file);
        return decoded.convertToFormat(DrawableFormat(decoded));
    });
    if (image.isNull()) {
        Log::Error("[ImageCache] The picture {0} cannot be read.", file);
    }
    _recent.insert(file, new QImage(image), image.sizeInBytes());
    _decoding.remove(file);
    co_return image;
}

QImage Graded(QImage image, double saturation, QRgb tint) {
    if (saturation == 0 && tint == qRgb(255, 255, 255)) {
        return image;
    }
    image.convertTo(DrawableFormat(image));
    const int colourfulness = qRound(256 * (1 + saturation / 100));
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const int grey = qGray(pixel);
        const int alpha = qAlpha(pixel);
        const auto grade = [=](int channel, int factor) {
            return std::clamp(grey + (channel - grey) * colourfulness / 256, 0, alpha) * factor / 255;
        };
        pixel = qRgba(grade(qRed(pixel), qRed(tint)), grade(qGreen(pixel), qGreen(tint)),
                      grade(qBlue(pixel), qBlue(tint)), alpha);
    }
    return image;
}

} // namespace Engine
