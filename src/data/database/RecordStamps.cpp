/*
 * Turns the text stamps of records into UTC times and decides from them whether the server's
 * record or the local one is taken.
 */
#include "data/database/RecordStamps.h"

#include "engine/core/FlagText.h"
#include "engine/core/Log.h"

namespace Data {

namespace Log = Engine::Log;

Engine::DateTime GetLastModified(const QString& stamp, const QString& recordName) {
    if (stamp.isEmpty()) {
        Log::Warning("[GetLastModified] 'lastModified' is null or empty");
        return {};
    }
    const auto time = Engine::DateTime::Parse(stamp);
    if (!time) {
        Log::Warning("[GetLastModified] Failed to parse 'lastModified': {0}", stamp);
        return {};
    }
    Log::Info("[GetLastModified] Parsed 'lastModified' for {0}: {1} -> {2}", recordName, stamp, time->ToRoundTrip());
    return time->AssumeUtc();
}

bool IsServerNewer(const QString& localStamp, const QString& serverStamp, const QString& recordName) {
    const auto local = GetLastModified(localStamp, recordName);
    // Equal stamps count for the server, and so do two unreadable ones, as both become the
    // earliest time. An unreadable server stamp loses to any later local one.
    const bool isNewer = GetLastModified(serverStamp, recordName) >= local;
    Log::Info("[IsServerNewer] Server is newer: {0}", Engine::FlagText(isNewer));
    return isNewer;
}

} // namespace Data
