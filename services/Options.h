#pragma once

#include <QString>

namespace Services {

struct Options {
    /// Holds the SQLite file.
    QString dataFolder;
    /// Packed content: remote/, primary/ and mirror/.
    QString contentFolder = DefaultContentFolder();
    /// 0 for any free one.
    quint16 port = 0;
    bool allowFaults = false;
    /// What the geo-location services answer: a loopback address is nowhere in particular.
    QString country = "US";

    /// "content" beside the folder of the running program.
    static QString DefaultContentFolder();
};

} // namespace Services
