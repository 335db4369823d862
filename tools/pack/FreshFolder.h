#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace Pack {

/// A folder that is filled beside the one it is to replace and then takes its place in one step, so that a game or a
/// web server reading the old one meanwhile sees all of it until then, and all of the new one after. (On a file system
/// that cannot exchange two names, there is a moment between the two with no folder at all.) Unless it has taken the
/// place, it is deleted with this object: a pack that fails leaves what was there as it was. The old folder stays
/// beside the target under the hidden name until a later pack, since a reader may have found it just before the
/// exchange and still be looking inside; what a pack that has ended left beside the target is deleted by the next.
class FreshFolder {
public:
    /// Refuses a `target` that holds anything but `ownEntries`, the names that a pack writes there, since the rest
    /// would be lost with the old folder.
    FreshFolder(const QString& target, const QStringList& ownEntries);

    QString Path() const { return _fresh.path(); }
    /// Writes a file readable by anyone. One that the target holds as it is stays the same file, with its time, and
    /// needs no writing.
    void Write(const QString& path, const QByteArray& data);
    /// Puts the new folder in the target's place, and leaves the old one for a later pack to delete.
    void Replace();

private:
    /// As given, for messages, and where it really is.
    QString _named;
    QString _target;
    QTemporaryDir _fresh;
};

} // namespace Pack
