/*
 * Reads user ids from a text resource and signs each in through DBProcessor, waiting for one to
 * end before the next begins.
 */
#include "data/tools/MigrationRunner.h"

#include "data/database/DBProcessor.h"
#include "engine/files/FileSystem.h"

namespace Data {

namespace Log = Engine::Log;

Engine::Task<bool> MigrationRunner::RunMigrationFromFile(QString resourceFileName,
                                                         ICurrencyService& currencyService) const {
    const auto text = Engine::FileSystem::Current()->Read(_resources.File(resourceFileName));
    if (!text) {
        Log::Error("File not found in Resources: {0}", resourceFileName);
        co_return false;
    }
    // Copes with any line ending: "a\r\nb" becomes "a\n\nb", and the empty part between is
    // skipped. Lines of spaces remain, so the count logged below includes them.
    const QStringList lines = QString::fromUtf8(*text).replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
    Log::Info("Migration started for {0} users", lines.size());
    for (const QString& line : lines) {
        const QString uid = line.trimmed();
        // Inside the loop, so that a user who fails is logged and the next still gets a turn.
        try {
            if (!uid.isEmpty()) {
                co_await MigrateUser(uid, currencyService);
            }
        } catch (const std::exception& error) {
            Log::Error("Migration failed for UID {0}: {1}", uid, error.what());
        }
    }
    Log::Info("Migration finished");
    co_return true;
}

Engine::Task<> MigrationRunner::MigrateUser(QString uid, ICurrencyService& currencyService) {
    // The id is set on DBProcessor itself, not passed to SignIn, so it must come first, and two
    // migrations must not overlap.
    DBProcessor::SetUserID(uid, currencyService);
    if (co_await DBProcessor::SignIn()) {
        Log::Info("Migration success for UID {0}", uid);
    } else {
        Log::Warning("SignIn failed for UID {0}", uid);
    }
}

} // namespace Data
