#pragma once

#include <QString>

#include <optional>

namespace Pack {

/// The file in packed content that names the folder it was packed from.
inline constexpr auto StampName = "source.txt";

/// Names the source in `packed`, so that whoever plays it can tell when the source has changed since. Written before
/// anything of the source is read, the stamp is older than any edit that the pack may have missed.
void WriteStamp(const QString& packed, const QString& source);

/// What the source holds but its hidden files, each by its path and its bytes: the same for two readings only if
/// nothing was written, added, removed or renamed between them.
QByteArray SourceDigest(const QString& source);

/// The source folder, when a file in it, or the list of a folder of it, changed since `packed` was stamped.
/// Nothing when that is not known: content packed before there were stamps, or a source that is gone.
std::optional<QString> ChangedSource(const QString& packed);

} // namespace Pack
