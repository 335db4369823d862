/*
 * Runs DBProcessor against an in-memory server and real local files, and checks which copy of a
 * record a load gives, which writes are sent again and which keys stay registered for a later
 * push. Copies and successive writes get different coin counts, so the count found afterwards
 * tells where a record came from. Saves are often left unawaited, to put a load, deletion or
 * account switch in the middle of a write. Restart() followed by GoOnline() begins anew from the
 * files, while the fixture's server keeps its records and switches.
 */
#include "data/database/LocalDatabaseService.h"
#include "data/storage/OwedFiles.h"
#include "data/sync/DataSyncService.h"
#include "data/sync/SyncRegistry.h"
#include "data/tools/MigrationRunner.h"
#include "engine/files/FileSystem.h"
#include "tests/data/FakeServerTest.h"

namespace Tests {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::IsEmpty;

// The two stamps differ in the seventh decimal alone, a tenth of a microsecond, so a comparison
// that stopped at milliseconds would call them equal. A newer local copy would then be a tie, and
// ties go to the server.
constexpr auto Noon = "2026-03-01T12:00:00.0000000Z";
constexpr auto TickLater = "2026-03-01T12:00:00.0000001Z";

class DBProcessorTest : public FakeServerTest {
protected:
    static QString Record(int coins, const QString& stamp) {
        return Engine::ToText({{"coins", coins}, {"lastModified", stamp}});
    }

    /// The local copy gets 1 coin and the server's 2; a null stamp leaves that side without the record.
    void Put(const QString& key, const char* localStamp, const char* serverStamp) {
        // Each side is written past DBProcessor, so planting a record sends no write and leaves
        // writesLanded as it was.
        if (localStamp) {
            LocalDatabaseService local("ann");
            Await(local.SetRaw(key, Record(1, localStamp)));
        }
        if (serverStamp) {
            server.records["ann/" + key] = Record(2, serverStamp);
        }
    }

    int LoadCoins(const QString& key) { return Await(DBProcessor::GetOrCreateData<PlayerData>(key))->coins; }
};

TEST_F(DBProcessorTest, TheNewerCopyWinsAndOnlyTheLocalOneIsEverRepaired) {
    // Coins of 1 mean that the local copy won, 2 the server's, and 149 is what PlayerData holds
    // when read from an empty object. Stamps count as moments, not as text: 14:00 at +03:00 is
    // 11:00 UTC, so it loses to Noon although it sorts after it. A stamp that is no date loses to
    // one that is, and a missing copy to a present one.
    const struct {
        const char* local;
        const char* server;
        int coins;
        DataSource source;
    } cases[] = {
        {Noon, Noon, 2, DataSource::Server},         {Noon, TickLater, 2, DataSource::Server},
        {TickLater, Noon, 1, DataSource::Local},     {"2026-03-01T14:00:00+03:00", Noon, 2, DataSource::Server},
        {"", Noon, 2, DataSource::Server},           {Noon, "yesterday", 1, DataSource::Local},
        {nullptr, Noon, 2, DataSource::Server},      {Noon, nullptr, 1, DataSource::Local},
        {nullptr, nullptr, 149, DataSource::Server},
    };
    clock.SetTimeZone(QTimeZone(5 * 3600));
    for (int row = 0; const auto& expected : cases) {
        const QString key = QString::number(row++);
        SCOPED_TRACE(key.toStdString());
        Put(key, expected.local, expected.server);
        const auto read = Await(DBProcessor::GetData<PlayerData>(key));
        ASSERT_TRUE(read.ok && read.data);
        EXPECT_EQ(read.data->coins, expected.coins);
        EXPECT_EQ(read.source, expected.source);
        EXPECT_EQ(InFile("ann/" + key, "coins"), expected.coins);
    }
    // A newer local copy, as in the third case, is not pushed by the read itself.
    EXPECT_THAT(server.writesLanded, IsEmpty());
}

TEST_F(DBProcessorTest, AFailedOrRefusedReadGivesNoRecordAndLeavesTheFile) {
    Put("PlayerData", Noon, TickLater);
    // This stays set for both passes, so neither gets a record; refusesReads then decides whether
    // the fake calls the read ok. In both, the local copy with 1 coin is neither offered instead
    // nor overwritten.
    server.failsReads = true;
    for (const bool refused : {false, true}) {
        server.refusesReads = refused;
        const auto read = Await(DBProcessor::GetData<PlayerData>("PlayerData"));
        EXPECT_FALSE(read.data);
        EXPECT_EQ(read.ok, !refused);
        EXPECT_EQ(read.source, DataSource::None);
        EXPECT_FALSE(Await(DBProcessor::GetOrCreateData<PlayerData>("PlayerData")));
    }
    EXPECT_EQ(InFile("ann/PlayerData", "coins"), 1);
}

TEST_F(DBProcessorTest, ALoadTakesTheServersRecordUnlessANewerOneWaitsToBePushed) {
    Put("unregistered", TickLater, Noon);
    Put("waiting", TickLater, Noon);
    Put("overtaken", Noon, Noon);
    SyncRegistry::Register({"waiting", "overtaken"});
    // For GetOrCreateData a newer stamp is not enough: the unregistered key is as new locally as
    // the waiting one, yet takes the server's 2. Registration is not enough either, as the
    // overtaken key is registered but only ties. GetData, by contrast, prefers a newer local copy
    // without any registration.
    for (const auto& [key, coins] : {std::pair("unregistered", 2), {"waiting", 1}, {"overtaken", 2}}) {
        EXPECT_EQ(LoadCoins(key), coins) << key;
        EXPECT_EQ(InFile(QString("ann/") + key, "coins"), coins) << key;
    }
}

TEST_F(DBProcessorTest, ALoadRightAfterASaveSeesItEvenWhenTheFirstTryFails) {
    Put("key", Noon, Noon);
    server.failingWrites = 1;
    DBProcessor::SetData("key", Record(3, TickLater));
    EXPECT_EQ(LoadCoins("key"), 3);

    DBProcessor::EnableLocalSave(false);
    DBProcessor::SetLocalUserID("ann");
    DBProcessor::SetData("key", Record(4, TickLater));
    EXPECT_EQ(LoadCoins("key"), 4);
}

TEST_F(DBProcessorTest, NeitherARetryNorALoadBringsADeletedEpisodeBack) {
    const QString key = "EpisodeData/AB/0/0/0";
    // One failure leaves a retry due, and the fake's deletion takes 0.2 seconds, so save, retry
    // and deletion overlap. The fake joins EpisodeData/, AB/0/0/ and 0 into this very key.
    server.failingWrites = 1;
    DBProcessor::SetData(key, Record(3, Noon));
    DBProcessor::DeleteData("AB/0/0/", 0, false);
    EXPECT_EQ(LoadCoins(key), 149);
    EXPECT_EQ(OnServer("ann/" + key, "coins"), nullptr);
}

TEST_F(DBProcessorTest, ARecordThatTheServerDidNotTakeIsNotSentAgainOnceItIsDeleted) {
    const QString key = "EpisodeData/AB/0/1/0";
    const QString kept = "EpisodeData/AB/0/0/0";
    server.failingWrites = 100;
    EXPECT_FALSE(Await(DBProcessor::SetData(key, Record(3, Noon))));
    EXPECT_FALSE(Await(DBProcessor::SetData(kept, Record(4, Noon))));
    server.failingWrites = 0;
    // Deletes from season 1 on. The fake removes only the exact name EpisodeData/AB/0/1, which
    // neither record bears, so the checks below rest on DBProcessor dropping what it still owed
    // for that season.
    Await(DBProcessor::DeleteData("AB/0/", 1, true));
    driver.Advance(2 * OwedFiles::SecondsBetweenRetries);
    EXPECT_EQ(OnServer("ann/" + key, "coins"), nullptr);
    EXPECT_FALSE(DBProcessor::IsSending(key));
    EXPECT_EQ(OnServer("ann/" + kept, "coins"), 4) << "a season before the deleted ones is still sent";
}

TEST_F(DBProcessorTest, AnOvertakenRetryIsNotSentAndReportsTheNewerWrite) {
    // The older save's first try fails, and by its retry a newer save exists. The retry is dropped
    // and the older future takes the newer write's outcome, so a single landing answers both.
    server.failingWrites = 1;
    const auto older = DBProcessor::SetData("key", Record(1, Noon));
    DBProcessor::SetData("key", Record(2, TickLater));
    EXPECT_TRUE(Await(older));
    EXPECT_THAT(server.writesLanded, ElementsAre("key"));

    // Now the newer write fails too, so the older reports false. Between them they use up all five
    // failures, which leaves the server at 2 while the file already has 4.
    server.failingWrites = 5;
    const auto failing = DBProcessor::SetData("key", Record(3, Noon));
    DBProcessor::SetData("key", Record(4, TickLater));
    EXPECT_FALSE(Await(failing));
    EXPECT_EQ(server.failingWrites, 0);
    EXPECT_EQ(OnServer("ann/key", "coins"), 2);
    EXPECT_EQ(InFile("ann/key", "coins"), 4);
}

TEST_F(DBProcessorTest, WritesThatComeFasterThanTheServerAnswersSendTheLastOfEachKey) {
    std::vector<Engine::Future<bool>> writes;
    // While one write of a key is under way, later saves replace the text of the one that waits
    // behind it. So 1001 saves land three times, and the future of a replaced save reports the
    // success of the write that took its place.
    for (int coins = 1; coins <= 1000; ++coins) {
        writes.push_back(DBProcessor::SetData("key", Record(coins, Noon)));
        if (coins == 500) {
            writes.push_back(DBProcessor::SetData("other", Record(7, Noon)));
        }
    }
    for (const auto& write : writes) {
        EXPECT_TRUE(Await(write));
    }
    // The waiting write keeps the place of the first that it replaced.
    EXPECT_THAT(server.writesLanded, ElementsAre("key", "key", "other"));
    EXPECT_EQ(OnServer("ann/key", "coins"), 1000);
    EXPECT_EQ(InFile("ann/key", "coins"), 1000);
    EXPECT_EQ(OnServer("ann/other", "coins"), 7);
}

TEST_F(DBProcessorTest, AnAccountSwitchMovesTheLocalCopyAndSilencesTheOldBackEnd) {
    std::vector<bool> reports;
    DBProcessor::OnReconnect().Subscribe(owner, [&](bool isConnected) { reports.push_back(isConnected); });
    server.failingWrites = 1;
    const auto annsWrite = DBProcessor::SetData("PlayerData", Record(1, Noon));
    DBProcessor::SetUserID("bob", currency);
    DBProcessor::SetData("PlayerData", Record(2, Noon));
    // The first handler belongs to ann's back end, the last to bob's. Neither this loss nor the
    // one that the fake reports when it is disposed of may reach the subscriber.
    server.connectionHandlers.front()(false);

    EXPECT_TRUE(Await(annsWrite));
    EXPECT_TRUE(log.Contains("Disposed of ann/"));
    EXPECT_THAT(reports, IsEmpty());
    for (const auto& [key, coins] : {std::pair("ann/PlayerData", 1), {"bob/PlayerData", 2}}) {
        EXPECT_EQ(InFile(key, "coins"), coins);
        EXPECT_EQ(OnServer(key, "coins"), coins);
    }

    server.connectionHandlers.back()(false);
    server.connectionHandlers.back()(false);
    EXPECT_EQ(DBProcessor::GetReconnectCount(), 2);
    EXPECT_FALSE(DBProcessor::ConnectionState());
    server.connectionHandlers.back()(true);
    EXPECT_EQ(DBProcessor::GetReconnectCount(), 0);
    EXPECT_THAT(reports, ElementsAre(false, false, true));
}

TEST_F(DBProcessorTest, WhatTheOldAccountIsOwedIsSentBeforeASwitchLeavesIt) {
    server.failingWrites = 100;
    EXPECT_FALSE(Await(DBProcessor::SetData("PlayerData", Record(3, Noon))));
    server.failingWrites = 0;
    // As a switch begins: nothing more leaves memory, and the old account's writes are given their time.
    Engine::Owner switching;
    DBProcessor::RefuseWrites(switching, Records::All);
    // The save has already reported false, so FinishWrites must also send what is owed, not merely
    // wait for writes under way. It comes before SetUserID, while ann's back end is still the
    // current one.
    Await(DBProcessor::FinishWrites());
    DBProcessor::SetUserID("bob", currency);
    switching.EndAll();
    driver.Advance(2 * OwedFiles::SecondsBetweenRetries);

    EXPECT_EQ(OnServer("ann/PlayerData", "coins"), 3);
}

TEST_F(DBProcessorTest, TheWayOutWaitsForServerWritesButNotForEver) {
    DBProcessor::SaveHandler("key", Record(1, Noon));
    Await(DBProcessor::FinishWrites(), 0.2);
    EXPECT_EQ(OnServer("ann/key", "coins"), 1);

    // A hanging server gives no answer, yet FinishWrites has to end by itself with the write still
    // pending. The file then carries the 2 coins over the restart.
    server.hangs = true;
    DBProcessor::SaveHandler("key", Record(2, Noon));
    Await(DBProcessor::FinishWrites(), 2.1);
    EXPECT_TRUE(DBProcessor::HasPendingWrites());
    Restart();
    EXPECT_EQ(InFile("ann/key", "coins"), 2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DBProcessorTest, WhatTheServerNeverTookIsPushedAtTheNextLogin) {
    // The four keys are left behind in different ways: a save not awaited, one through
    // SaveHandler, one awaited until it failed, and one that the server did not answer. All have
    // to be pushed at the next login, in the order in which they were saved.
    server.failingWrites = 1000;
    DBProcessor::SetData("PlayerData", Record(1, Noon));
    DBProcessor::SaveHandler("paused", Record(1, Noon));
    EXPECT_FALSE(Await(DBProcessor::SetData("refused", Record(1, Noon))));
    EXPECT_EQ(LoadCoins("refused"), 1);
    server.hangs = true;
    DBProcessor::SetData("unanswered", Record(1, Noon));
    driver.Advance(1);

    Restart();
    // Clears failures and records in place, so references to the server stay valid. It comes
    // before GoOnline, whose new back end adds its connection handler to the list.
    server = {};
    GoOnline();
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_THAT(server.writesLanded, ElementsAre("PlayerData", "paused", "refused", "unanswered"));
}

TEST_F(DBProcessorTest, ARecordThatTheServerHasNotConfirmedOutlivesAKill) {
    Put("StoryData/AB", Noon, Noon);
    server.hangs = true;
    DBProcessor::SetData("StoryData/AB", Record(3, TickLater));
    driver.Advance(0.1);

    Restart();
    server.hangs = false;
    GoOnline();
    EXPECT_EQ(LoadCoins("StoryData/AB"), 3);
    // The load prefers the registered local copy but does not push it, so the server still has 2.
    EXPECT_EQ(OnServer("ann/StoryData/AB", "coins"), 2);
}

TEST_F(DBProcessorTest, AKeyStaysRegisteredUntilTheServerConfirmsItsNewestWrite) {
    const auto registered = [this] { return Await(SyncRegistry::GetAll()); };
    server.failingWrites = 4;
    EXPECT_FALSE(Await(DBProcessor::SetData("refused", Record(1, Noon))));
    EXPECT_THAT(registered(), ElementsAre("refused"));
    // The next save of any record sends the refused one again.
    EXPECT_TRUE(Await(DBProcessor::SetData("confirmed", Record(1, Noon))));
    // SaveHandler returns nothing that could confirm a write, so its key stays registered even
    // though the fake takes the record.
    DBProcessor::SaveHandler("paused", Record(1, Noon));
    driver.Advance(1);
    EXPECT_THAT(registered(), ElementsAre("paused"));
    EXPECT_EQ(OnServer("ann/refused", "coins"), 1);

    server.hangs = true;
    DBProcessor::SetData("refused", Record(2, Noon));
    const auto newest = DBProcessor::SetData("refused", Record(3, TickLater));
    driver.Advance(1);
    EXPECT_THAT(registered(), ElementsAre("paused", "refused"));
    server.hangs = false;
    EXPECT_TRUE(Await(newest));
    EXPECT_THAT(registered(), ElementsAre("paused"));

    // Another device has restarted the story: the server's word counts again.
    server.records.remove("ann/confirmed");
    // The local file still holds 1, but the confirmed key is no longer registered, so the load
    // gives a new record with 149 coins instead.
    EXPECT_EQ(LoadCoins("confirmed"), 149);
}

// A server that fails and hangs at seeded moments, against writes of a few records: once it takes writes again, it
// holds the last text of each, with no further write of the game's, and nothing is left waiting to be pushed.
TEST_F(DBProcessorTest, WheneverTheServerFailsItEndsWithTheLastTextOfEachRecordUnasked) {
    const QStringList keys{"PlayerData", "StoryData/AB", "EpisodeData/AB/0/0/0"};
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random chance(seed);
        // Holds only the keys saved in this round, since server and files carry over from one seed
        // to the next.
        std::map<QString, int> last;
        for (int step = 0; step < 30; ++step) {
            switch (chance.Integer(0, 5)) {
            case 0:
                server.failingWrites = chance.Integer(0, 12);
                break;
            case 1:
                server.hangs = !server.hangs;
                break;
            case 2:
                driver.Advance(chance.Real(0, 2 * OwedFiles::SecondsBetweenRetries));
                break;
            default:
                const QString& key = keys[chance.Integer(0, keys.size())];
                // Unique over the whole test, as a step stays below 100: seed 7 at step 12 gives
                // 712. A value left from an earlier seed thus cannot pass for the current one.
                last[key] = seed * 100 + step;
                // All stamps are equal, so the order of the saves has to decide which text is the
                // last.
                DBProcessor::SetData(key, Record(last[key], Noon));
            }
            driver.Step(chance.Integer(0, 3));
        }
        server.failingWrites = 0;
        server.hangs = false;
        // No save follows, so whatever is still owed must go out by the timed retry; the two extra
        // seconds leave room for the writes themselves.
        driver.Advance(OwedFiles::SecondsBetweenRetries + 2);
        for (const auto& [key, coins] : last) {
            EXPECT_EQ(OnServer("ann/" + key, "coins"), coins) << key.toStdString();
            EXPECT_EQ(InFile("ann/" + key, "coins"), coins) << key.toStdString();
            EXPECT_FALSE(DBProcessor::IsSending(key)) << key.toStdString();
        }
        EXPECT_THAT(Await(SyncRegistry::GetAll()), IsEmpty());
    }
}

/// Tells in which order the files were put in place.
class RenameLog final : public Engine::FileSystem {
public:
    QStringList Names() const {
        const std::scoped_lock lock(_mutex);
        return _names;
    }

private:
    // Lists the target's bare name before the real rename, so the order is that in which renames
    // begin. The lock is released before the rename, so Names() does not wait for the disk.
    int Rename(const QString& from, const QString& to) override {
        {
            const std::scoped_lock lock(_mutex);
            _names.append(QFileInfo(to).fileName());
        }
        return FileSystem::Rename(from, to);
    }

    mutable std::mutex _mutex;
    QStringList _names;
};

TEST_F(DBProcessorTest, ThePlayersRecordReachesTheDiskAfterWhatWasWrittenBeforeIt) {
    const auto files = std::make_shared<RenameLog>();
    Engine::FileSystem::Current() = files;
    server.hangs = true;
    DBProcessor::SetData("StoryData/AB", Record(1, Noon));
    DBProcessor::SetData("PlayerData", Record(2, Noon));
    driver.Advance(0.1);

    const QStringList names = files->Names();
    // Without this name indexOf would give -1, a length that first() does not accept.
    ASSERT_TRUE(names.contains("PlayerData.json")) << names.join(' ').toStdString();
    EXPECT_THAT(names.first(names.indexOf("PlayerData.json")),
                testing::IsSupersetOf({QString("AB.json"), QString(SyncRegistry::FILE_NAME)}));
}

TEST_F(DBProcessorTest, OfflineRecordsArePushedUnlessTheServersAreAsNew) {
    Put("newer", TickLater, Noon);
    Put("tied", Noon, Noon);
    Put("fresh", Noon, nullptr);
    SyncRegistry::Register({"newer", "tied"});
    Await(SyncRegistry::Register({"fresh", "never written", "tied"}));
    Restart();
    GoOnline();
    EXPECT_THAT(Await(SyncRegistry::GetAll()), ElementsAre("newer", "tied", "fresh", "never written"));

    Await(DataSyncService::SyncDirtyKeys());
    // Newer beats the server's stamp and fresh has no rival there, so both are pushed. Tied is no
    // newer than the server's copy and never written has no file, so neither is sent. All four
    // still leave the registry, whose file is then gone.
    EXPECT_THAT(server.writesLanded, ElementsAre("newer", "fresh"));
    EXPECT_EQ(OnServer("ann/newer", "coins"), 1);
    EXPECT_FALSE(LocalFileHelper::FileExists(SyncRegistry::FILE_NAME));
}

TEST_F(DBProcessorTest, ThePlayersRecordKeptOfflineReachesTheServerAtTheNextLogin) {
    Put("PlayerData", Noon, Noon);
    DBProcessor::EnableLocalSave(false);
    DBProcessor::SetLocalUserID("ann");
    EXPECT_TRUE(Await(DBProcessor::SetData("PlayerData", Record(3, TickLater))));

    Restart();
    GoOnline();
    const auto read = Await(DBProcessor::GetData<PlayerData>("PlayerData"));
    ASSERT_EQ(read.source, DataSource::Local);
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_EQ(OnServer("ann/PlayerData", "coins"), 3);
    EXPECT_FALSE(LocalFileHelper::FileExists(SyncRegistry::FILE_NAME));

    // As new on both sides: nothing to push.
    Await(DBProcessor::GetData<PlayerData>("PlayerData"));
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_THAT(server.writesLanded, ElementsAre("PlayerData"));
}

TEST_F(DBProcessorTest, AKeyStaysRegisteredUntilItsPushSucceeds) {
    Put("first", Noon, nullptr);
    Put("second", Noon, nullptr);
    SyncRegistry::Register({"first", "second"});

    server.failsReads = true;
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_THAT(server.writesLanded, IsEmpty());

    server.failsReads = false;
    // The one failure hits first, and second lands all the same. The two log lines for first are
    // one from each sync.
    server.failingWrites = 1;
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_EQ(log.Lines().count("[DataSync] Failed to sync key: first"), 2);
    EXPECT_THAT(Await(SyncRegistry::GetAll()), ElementsAre("first"));

    Await(SyncRegistry::Clear());
    EXPECT_THAT(Await(SyncRegistry::GetAll()), IsEmpty());
}

TEST_F(DBProcessorTest, AnotherAccountsPushLeavesWhatThePreviousOneIsOwed) {
    Put("key", TickLater, Noon);
    SyncRegistry::Register({"key"});
    DBProcessor::SetUserID("bob", currency);
    // Ann's key must neither be pushed for bob nor be lost: it is absent from his list and turns
    // up again once she is back after the restart.
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_THAT(Await(SyncRegistry::GetAll()), IsEmpty());

    Restart();
    GoOnline();
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_EQ(OnServer("ann/key", "coins"), 1);
    EXPECT_FALSE(LocalFileHelper::FileExists(SyncRegistry::FILE_NAME));
}

TEST_F(DBProcessorTest, WhatOneAccountIsOwedLetsNoOlderCopyOfTheNextOneReplaceItsServersRecord) {
    Put("key", TickLater, Noon);
    SyncRegistry::Register({"key"});
    // Bob's copy on this device bears a later stamp than his server's record, which another device has changed since.
    Await(LocalDatabaseService("bob").SetRaw("key", Record(1, TickLater)));
    server.records["bob/key"] = Record(2, Noon);
    DBProcessor::SetUserID("bob", currency);
    // Ann's registration of the same key must not make bob's copy count as waiting. The key is not
    // registered for him, so his copy's later stamp does not help and the server's 2 wins.
    EXPECT_EQ(LoadCoins("key"), 2);
    Await(DataSyncService::SyncDirtyKeys());
    EXPECT_EQ(OnServer("bob/key", "coins"), 2);

    DBProcessor::SetUserID("ann", currency);
    EXPECT_THAT(Await(SyncRegistry::GetAll()), ElementsAre("key"));
    // What was played on the device alone, though, moves into the account signed in to, under the same keys.
    DBProcessor::SetLocalUserID("guest");
    SyncRegistry::Register({"guest's"});
    DBProcessor::SetUserID("bob", currency);
    EXPECT_THAT(Await(SyncRegistry::GetAll()), ElementsAre("guest's"));
}

TEST_F(DBProcessorTest, AMigrationSignsEachListedUserInAndGoesOnAfterAFailure) {
    // Blanks and carriage returns around names are stripped and empty lines dropped. The line of
    // two blanks still counts towards the 4 users in the log, though nobody is signed in for it.
    Engine::FileSystem().Write(folder.filePath("resources/users.txt"), " bob \r\n\r\nstranger\n  \ncarol");
    const auto resources = Engine::AssetSet::FromFolder(folder.filePath("resources"));
    const MigrationRunner runner(resources);
    EXPECT_FALSE(Await(runner.RunMigrationFromFile("missing", currency)));
    EXPECT_TRUE(Await(runner.RunMigrationFromFile("users", currency)));
    EXPECT_THAT(log.Lines().filter(" for "),
                ElementsAre("Migration started for 4 users", "Migration success for UID bob",
                            "SignIn failed for UID stranger", "Migration success for UID carol"));
    EXPECT_EQ(DBProcessor::GetUserID(), "carol");
}

} // namespace
} // namespace Tests
