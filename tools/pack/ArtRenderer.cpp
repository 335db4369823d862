/*
 * Turns SVG drawings into JPEG or PNG files by running rsvg-convert, one process for each drawing
 * that the cache does not hold. RenderArt spreads the sources over a thread pool and collects the
 * paths, and Render does the work for one source: look in the cache, convert, check, choose the
 * format and store. The jobs share no variables, only the cache folder, where a file's name comes
 * from the digest of the SVG.
 */
#include "tools/pack/ArtRenderer.h"

#include "engine/core/Text.h"
#include "engine/crypto/Crypto.h"
#include "engine/files/FileSystem.h"
#include "tools/pack/SourceLimits.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>

#include <sys/resource.h>

#include <future>

namespace Pack {
namespace {

// Pictures already in the cache keep the quality they were made with, since their names depend on
// the SVG's bytes alone.
constexpr int JpegQuality = 90;

/// What one rendering may take. A drawing of the game's sizes takes a small part of either; an SVG that asks for
/// more, whatever it holds, fails instead of taking the machine.
constexpr rlim_t RendererMemoryBytes = rlim_t(2) << 30;
constexpr int RendererMilliseconds = 120'000;

/// Lowers the address space of the process, and never raises a limit that it was given.
void BoundMemory() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0) {
        // An unlimited process has the largest value of the type, so the minimum covers that case
        // too.
        limit.rlim_cur = std::min(limit.rlim_cur, RendererMemoryBytes);
        setrlimit(RLIMIT_AS, &limit);
    }
}

bool IsOpaque(const QImage& image) {
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    // One pixel below half is enough: an alpha of 127 makes the picture a PNG, while 128 still
    // passes as opaque.
    for (int row = 0; row < alpha.height(); ++row) {
        const uchar* line = alpha.constScanLine(row);
        // Where two shapes meet, antialiasing may leave a trace of transparency.
        if (std::any_of(line, line + alpha.width(), [](uchar value) { return value < 128; })) {
            return false;
        }
    }
    return true;
}

QString Render(const QString& source, const QString& root) {
    const QByteArray svg = ReadSource(source, root);
    const QString stem = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/quillmere-pack/" +
                         Engine::Crypto::Sha256(svg).toHex();
    // The format is not known before rendering, so both names are tried.
    for (const QString& rendered : {stem + ".jpg", stem + ".png"}) {
        if (QFile::exists(rendered)) {
            return rendered;
        }
    }

    QProcess converter;
    // Runs in the child between fork and exec, so the packer's own memory stays unbounded by it.
    converter.setChildProcessModifier(BoundMemory);
    converter.start("rsvg-convert", {});
    converter.write(svg);
    // The converter reads the drawing from its standard input and needs the end of it to know that
    // the drawing is complete.
    converter.closeWriteChannel();
    if (!converter.waitForFinished(RendererMilliseconds)) {
        if (converter.error() == QProcess::FailedToStart) {
            throw Engine::Error("{0}: rsvg-convert did not run: install librsvg2-bin", source);
        }
        converter.kill();
        converter.waitForFinished();
        throw Engine::Error("{0}: rendering it took over {1} s: make the drawing simpler", source,
                            RendererMilliseconds / 1000);
    }
    QByteArray png = converter.readAllStandardOutput();
    const QImage image = QImage::fromData(png);
    if (image.isNull()) {
        // An image that cannot be decoded is either too large, which is reported as such, or no
        // picture, and then the converter's own message is passed on.
        QBuffer rendered(&png);
        if (const QString tooLarge = PictureTooLarge(rendered); !tooLarge.isEmpty()) {
            throw Engine::Error("{0}: its rendering {1}", source, tooLarge);
        }
        throw Engine::Error("{0}: mend the SVG: {1}", source,
                            converter.readAllStandardError().simplified().constData());
    }
    if (!IsOpaque(image)) {
        Engine::FileSystem().Write(stem + ".png", png);
        return stem + ".png";
    }
    QBuffer jpeg;
    image.save(&jpeg, "JPEG", JpegQuality);
    Engine::FileSystem().Write(stem + ".jpg", jpeg.data());
    return stem + ".jpg";
}

} // namespace

std::map<QString, QString> RenderArt(const QStringList& sources, const QString& root) {
    std::map<QString, std::future<QString>> jobs;
    QThreadPool pool;
    for (const QString& source : sources) {
        // A packaged task cannot be copied, so the pool's callable holds it by a shared pointer.
        const auto job =
            std::make_shared<std::packaged_task<QString()>>([source, root] { return Render(source, root); });
        jobs[source] = job->get_future();
        pool.start([job] { (*job)(); });
    }
    std::map<QString, QString> rendered;
    for (auto& [source, job] : jobs) {
        // Rethrows what Render threw. With several failures, the first source in sorted order is
        // reported, and the pool's destructor waits for the other jobs before the error leaves.
        rendered[source] = job.get();
    }
    return rendered;
}

} // namespace Pack
