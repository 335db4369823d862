/*
 * Turns picture files into cropped images that are ready to draw. Load answers from the recent
 * pictures, joins a decode that is already running, or starts one. Decode runs Read on the worker,
 * then moves the entry from the running decodes to the recent pictures. Graded works apart from
 * the cache, on an image that is already decoded.
 */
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

/// At least one pixel, also of a picture that is all transparent.
QRect VisibleArea(const QImage& image) {
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (const auto first = std::ranges::find_if(row, shows); first != row.end()) {
            // The base of the reverse iterator is one past the last visible pixel: with pixels 2
            // to 5 visible, first is at 2, end at 6 and the width is 4.
            const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
            area |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
        }
    }
    return area.isEmpty() ? QRect(0, 0, 1, 1) : area;
}

Picture Read(const QString& file, double scale) {
    QImageReader reader(file);
    const QSize canvas = (reader.size() * scale).expandedTo({1, 1});
    if (reader.format() == "jpeg") {
        // Its decoder skips the detail that is not wanted.
        reader.setScaledSize(canvas);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    // This comes before scaling and cropping: premultiplied colours keep transparent pixels from
    // bleeding into smoothed edges, and VisibleArea reads each pixel as 32 bits.
    image.convertTo(DrawableFormat(image));
    image = image.scaled(canvas, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        const QRect area = VisibleArea(image);
        image = image.copy(area);
        image.setOffset(area.topLeft());
    }
    return {image, canvas};
}

} // namespace

ImageCache& ImageCache::Current() {
    return AppState<ImageCache>();
}

Future<Picture> ImageCache::Load(const QString& file, double scale) {
    // The scale is part of the key, so one file at 0.5 and at 1 makes two entries.
    const QString key = Format("{0}@{1}", file, scale);
    if (const Picture* picture = _recent.object(key)) {
        return Ready(*picture);
    }
    if (!_decoding.contains(key)) {
        _decoding.insert(key, _owner.Start(Decode(key, file, scale)));
    }
    return _decoding.value(key);
}

QSize ImageCache::SizeOf(const QString& file) {
    if (!_sizes.contains(file)) {
        // An unreadable header gives -1 by -1, which becomes 0 by 0. That answer is remembered
        // too.
        _sizes.insert(file, QImageReader(file).size().expandedTo({0, 0}));
    }
    return _sizes[file];
}

// The strings are taken by value, because the coroutine outlives the arguments of the call that
// started it.
Task<Picture> ImageCache::Decode(QString key, QString file, double scale) {
    const Picture picture = co_await OnWorker([file, scale] { return Read(file, scale); });
    if (picture.image.isNull()) {
        Log::Error("[ImageCache] The picture {0} cannot be read.", file);
    }
    // The cache owns the copy and counts its bytes against the budget. A failed picture costs 0
    // and is kept as well, so the file is not tried again until its entry goes.
    _recent.insert(key, new Picture(picture), picture.image.sizeInBytes());
    _decoding.remove(key);
    co_return picture;
}

QImage Graded(QImage image, double saturation, QRgb tint) {
    if (saturation == 0 && tint == qRgb(255, 255, 255)) {
        return image;
    }
    image.convertTo(DrawableFormat(image));
    // In 256ths: -100 gives 0, 0 gives 256 and 100 gives 512. At 50 it is 384, so a channel of 200
    // over a grey of 100 becomes 100 + 100 * 384 / 256 = 250. The clamp to alpha keeps the pixel
    // validly premultiplied.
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
