#pragma once

#include "data/records/SaveData.h"
#include "engine/time/DateTime.h"

namespace Data {

/// A `lastModified` text as a UTC time. One that cannot be read is the earliest time, and so never wins.
Engine::DateTime GetLastModified(const QString& stamp, const QString& recordName);

/// Compares two stamps of one record; a tie goes to the server.
bool IsServerNewer(const QString& localStamp, const QString& serverStamp, const QString& recordName);

inline bool IsServerNewer(const SaveData& local, const SaveData& server) {
    return IsServerNewer(local.lastModified, server.lastModified, server.TypeName());
}

} // namespace Data
