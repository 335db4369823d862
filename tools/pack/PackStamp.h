#pragma once

#include <QString>

#include <optional>

namespace Pack {

/// Packed content names the folder it was packed from, in a file that each pack which passes its checks writes
/// anew, so that whoever plays it can tell when the source has changed since.
void WriteStamp(const QString& packed, const QString& source);

/// The source folder, when a file in it, or the list of a folder of it, changed after `packed` was made from it.
/// Nothing when that is not known: content packed before there were stamps, or a source that is gone.
std::optional<QString> ChangedSource(const QString& packed);

} // namespace Pack
