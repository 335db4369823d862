#pragma once

#include <QMap>
#include <QString>

namespace Pack {

class FreshFolder;

/// Builds what the services hand out, from a content folder that has passed its checks:
///
///     remote/<key>.json                                        remote configuration
///     <host>/quillmere/gameData/<key>.json                     its mirror files
///     <host>/quillmere-<id>/ping.txt
///     <host>/quillmere-<id>/<story>/<target>/catalog_1.0.json  and the story's files beside it
///
/// where <host> is "primary" or "mirror".
class Packer {
public:
    Packer(QString source, QString contentDeliveryId, QString buildTarget);

    /// Reads the content and writes the buckets into `packed`.
    void WriteTo(FreshFolder& packed);

private:
    void AddRemoteConfiguration();
    void AddStory(const QString& code);
    void AddToBothHosts(const QString& path, const QByteArray& data);

    QString _source;
    QString _bucket;
    QString _buildTarget;
    QMap<QString, QByteArray> _files;
};

} // namespace Pack
