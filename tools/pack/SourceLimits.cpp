/*
 * Holds a content folder to what may be published and what the game can take. CheckSourceFiles
 * walks the whole folder and collects a line for each problem, while ReadSource opens one file,
 * tests what it opened and throws at the first test that fails. Both get the size limit from
 * LargestFor by the path relative to the root, compare links with IsWithin and judge pictures with
 * PictureTooLarge. A rule added to one must be added to the other, or a folder that passes the
 * check could still fail while it is packed.
 */
#include "tools/pack/SourceLimits.h"

#include "engine/content/Catalog.h"
#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/localization/Localization.h"
#include "platform/http/IHttpClient.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

namespace Pack {
namespace {

constexpr qint64 Megabyte = 1 << 20;

bool IsWithin(const QString& path, const QString& root) {
    // The slash keeps a sibling out: /a/content2/x starts with /a/content but does not lie in it.
    // So `root` must come without a slash at its end, as canonicalFilePath gives it.
    return path == root || path.startsWith(root + '/');
}

/// A text table, the game's own or a story's.
bool IsTextTable(const QString& relativePath) {
    // Matches text/en/menu.json and stories/AB/text/en.json, but neither text/en.json nor anything
    // a folder deeper.
    static const QRegularExpression table(R"(^(text/[^/]+|stories/[^/]+/text)/[^/]+\.json$)");
    return table.match(relativePath).hasMatch();
}

/// The game reads a text table whole, downloads a story's other files by its catalogue, and takes the remote
/// configuration as one answer.
qint64 LargestFor(const QString& relativePath) {
    // Tested before the stories, since a story's text table also starts with "stories/" and would
    // get the limit for downloads instead.
    if (IsTextTable(relativePath)) {
        return Engine::Localization::MaxTableBytes;
    }
    if (relativePath.startsWith("stories/")) {
        return Engine::Catalog::MaxFileSize;
    }
    if (relativePath.startsWith("remote/")) {
        return Platform::HttpRequest::DefaultMaxBytes;
    }
    // Zero stands for no limit, so callers compare sizes only when the result is above 0.
    return 0;
}

/// The pictures that an SVG holds as data: URLs, which the renderer would decode.
QStringList InlinedPictures(const QByteArray& svg) {
    static const QByteArray start = "data:image/";
    static const QByteArray encoding = ";base64,";
    const auto isBase64 = [](char c) {
        // The casts matter: isalnum and isspace are undefined for a negative char, which a byte
        // above 127 can be. White space counts as data because base64 may be wrapped over lines,
        // and fromBase64 skips it.
        return std::isalnum(uchar(c)) || std::isspace(uchar(c)) || QByteArrayView("+/=").contains(c);
    };
    QStringList problems;
    for (qsizetype at = svg.indexOf(start); at >= 0; at = svg.indexOf(start, at + 1)) {
        // In data:image/png;base64, the encoding starts 14 characters after `at`, well within the
        // 64 allowed below. A greater distance means that it belongs to some later URL.
        const qsizetype data = svg.indexOf(encoding, at);
        // The media type is short, and ends where the data begins.
        if (data < 0 || data - at > 64) {
            continue;
        }
        const qsizetype first = data + encoding.size();
        qsizetype end = first;
        while (end < svg.size() && isBase64(svg[end])) {
            ++end;
        }
        QByteArray picture = QByteArray::fromBase64(svg.mid(first, end - first));
        // Left closed here, as QImageReader opens a closed device for reading by itself.
        QBuffer buffer(&picture);
        if (const QString tooLarge = PictureTooLarge(buffer); !tooLarge.isEmpty()) {
            problems.append("the picture in its data: URL " + tooLarge);
        }
    }
    return problems;
}

/// What the pictures in `data` would take to decode, for a file of that suffix.
QStringList CheckPictures(QByteArray data, const QString& suffix) {
    if (suffix == "svg") {
        return InlinedPictures(data);
    }
    QBuffer buffer(&data);
    if (suffix == "png" || suffix == "jpg" || suffix == "jpeg") {
        if (const QString tooLarge = PictureTooLarge(buffer); !tooLarge.isEmpty()) {
            return {"the picture " + tooLarge};
        }
    }
    return {};
}

/// Where an open file lies, whatever links led to it.
QString OpenedPath(int descriptor) {
    char target[PATH_MAX + 1];
    // readlink adds no terminating null, so the name is cut by the length returned. A failure
    // gives an empty path, which lies in no root and is refused by ReadSource.
    const ssize_t length =
        ::readlink(QFile::encodeName(Engine::Format("/proc/self/fd/{0}", descriptor)).constData(), target, PATH_MAX);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(target, length));
}

QStringList CheckFile(const QFileInfo& file, const QString& relativePath) {
    const QString name = file.filePath();
    // Comes first, so that a file over its limit is reported without being opened.
    if (const qint64 largest = LargestFor(relativePath); largest > 0 && file.size() > largest) {
        return {Engine::Format("{0}: it has {1} bytes, and the game takes no file over {2}: make it smaller", name,
                               file.size(), largest)};
    }
    const QString suffix = file.suffix().toLower();
    if (suffix == "svg") {
        QStringList problems = InlinedPictures(Engine::FileSystem().Read(name).value_or(QByteArray()));
        // The pattern matches the empty start of each string, so this puts the file's name before
        // every problem.
        return problems.replaceInStrings(QRegularExpression("^"), name + ": ");
    }
    if (suffix == "png" || suffix == "jpg" || suffix == "jpeg") {
        QFile picture(name);
        if (const QString tooLarge = picture.open(QIODevice::ReadOnly) ? PictureTooLarge(picture) : QString();
            !tooLarge.isEmpty()) {
            return {name + ": the picture " + tooLarge};
        }
    }
    return {};
}

} // namespace

QByteArray ReadSource(const QString& file, const QString& root) {
    // Not blocking, so that a pipe put in place of a file does not hold the pack.
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        throw Engine::Error("{0}: {1}", file, std::strerror(errno));
    }
    QFile opened;
    // The QFile now owns the descriptor and closes it on every way out, the throws below included.
    opened.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status{};
    // Opening a folder or a pipe for reading succeeds, so the type is asked of the descriptor.
    // Asking the path again could describe another file than the one opened.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Engine::Error("{0}: it is no file: put a file here, or remove it", file);
    }
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // A root that does not exist has an empty canonical path, and IsWithin would then accept every
    // path that starts with a slash.
    if (const QString path = OpenedPath(descriptor); canonicalRoot.isEmpty() || !IsWithin(path, canonicalRoot)) {
        throw Engine::Error("{0}: it leads to {1}, outside {2}, and what a link leads to would be published: put the "
                            "file itself here, or remove the link",
                            file, path, root);
    }
    // Links are not resolved here: a file is held to the limit of the place where it stands, so a
    // link in stories/ to a file in art/ gets the limit for stories.
    const QString relativePath = QDir(QDir(root).absolutePath()).relativeFilePath(QFileInfo(file).absoluteFilePath());
    const qint64 largest = LargestFor(relativePath);
    const auto tooLarge = [&] {
        return Engine::Error("{0}: it has over {1} bytes, and the game takes no file over {1}: make it smaller", file,
                             largest);
    };
    if (largest > 0 && status.st_size > largest) {
        throw tooLarge();
    }
    // The file may grow while it is read: no more than the game takes is read.
    QByteArray data;
    data.reserve(status.st_size);
    for (QByteArray part; !(part = opened.read(Megabyte)).isEmpty();) {
        data += part;
        if (largest > 0 && data.size() > largest) {
            throw tooLarge();
        }
    }
    // read gives an empty part both at the end and on an error, so only this tells a whole file
    // from a broken off one.
    if (opened.error() != QFile::NoError) {
        throw Engine::Error("{0}: {1}", file, opened.errorString());
    }
    // Judges the very bytes that are returned, not a second reading of the file.
    if (const QStringList problems = CheckPictures(data, QFileInfo(file).suffix().toLower()); !problems.isEmpty()) {
        throw Engine::Error("{0}: {1}", file, problems.join("; "));
    }
    return data;
}

QString PictureTooLarge(QIODevice& device) {
    // The reader takes only the header for the size and the format that the picture would be decoded to.
    QImageReader reader(&device);
    const QSize size = reader.size();
    // No picture, or one whose header gives no size, counts as no problem.
    if (!size.isValid()) {
        return {};
    }
    const QImage::Format format = reader.imageFormat();
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    // Widened before multiplying, as 50000 x 50000 already overflows an int. At 32 bits, 10000 x
    // 10000 takes 400000000 bytes, or 381 MB, and is refused under a limit of 256 MB.
    const qint64 bytes = qint64(size.width()) * size.height() * bits / 8;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * Megabyte;
    // Qt takes an allocation limit of 0 as no limit.
    if (limit == 0 || bytes <= limit) {
        return {};
    }
    return Engine::Format("is {0} x {1}, which takes {2} MB to decode, and the game decodes no picture over {3} MB: "
                          "make it smaller",
                          size.width(), size.height(), bytes / Megabyte, limit / Megabyte);
}

QStringList CheckSourceFiles(const QString& source) {
    const QDir root(QDir(source).absolutePath());
    const QString canonicalRoot = QFileInfo(source).canonicalFilePath();
    QStringList problems;
    // Links are not followed: one that stays inside is checked where it leads.
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // Asked before isFile, which follows links and would be true for a link to a file.
        if (entry.isSymLink()) {
            // exists looks at the link's target. Broken links are listed at all only because the
            // iterator is given QDir::System, and they must be sorted out first, as they have no
            // canonical path to compare.
            if (!entry.exists()) {
                problems.append(
                    Engine::Format("{0}: it links to {1}, which is not there: correct the link or remove it",
                                   entry.filePath(), entry.symLinkTarget()));
            } else if (!IsWithin(entry.canonicalFilePath(), canonicalRoot)) {
                problems.append(Engine::Format("{0}: it links to {1}, outside {2}, and what a link leads to would be "
                                               "published: put the file itself here, or remove the link",
                                               entry.filePath(), entry.symLinkTarget(), source));
            }
        } else if (entry.isFile()) {
            problems += CheckFile(entry, root.relativeFilePath(entry.absoluteFilePath()));
        }
    }
    // The iterator promises no order, so sorting keeps the report the same from run to run.
    problems.sort();
    return problems;
}

} // namespace Pack
