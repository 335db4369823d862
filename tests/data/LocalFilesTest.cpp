/*
 * Checks that records reach the disk encrypted, whole and in the order they were saved, also when
 * the disk refuses writes. File systems derived from the engine's own are set as the current one
 * to refuse chosen calls or count renames, while the fixture reads through a separate plain one
 * and so sees what a killed process would leave behind. Tests start saves, move simulated time on
 * with the driver, and may call Restart, which ends the run and writes out what is still owed.
 */
#include "data/database/LocalDatabaseService.h"
#include "data/settings/LocalConfigService.h"
#include "data/storage/LocalFileHelper.h"
#include "data/storage/OwedFiles.h"
#include "data/storage/SecureFile.h"
#include "engine/core/Config.h"
#include "engine/files/FileSystem.h"
#include "tests/support/PlayerTest.h"

#include <QProcess>

namespace Tests {
namespace {

using namespace Data;
using Engine::Json;
using testing::ElementsAre;

/// Writes a few bytes at a time, and runs out of space at the chosen call.
class FailingFileSystem : public Engine::FileSystem {
public:
    // The calls are numbered from 0: with 2, the folder and the file are made and the first write
    // fails. The count then runs on below zero, so one object fails a single call.
    explicit FailingFileSystem(int failingCall) : _callsLeft(failingCall) {}

private:
    // The countdown moves on every call, so an override must ask once per operation; asking twice
    // would shift the number of the call that fails.
    bool Fails() {
        errno = ENOSPC;
        return _callsLeft-- == 0;
    }

    int MakeFolders(const QString& folder) override { return Fails() ? -1 : FileSystem::MakeFolders(folder); }
    int Create(const QString& path) override { return Fails() ? -1 : FileSystem::Create(path); }
    // Taking at most 50 bytes makes a record arrive in several short writes, so the writer has to
    // carry on where the last one ended. A sealed record of 101 to 150 bytes needs three calls.
    qint64 Append(int file, QByteArrayView bytes) override {
        return Fails() ? -1 : FileSystem::Append(file, bytes.first(std::min<qsizetype>(bytes.size(), 50)));
    }
    int Flush(int file) override { return Fails() ? -1 : FileSystem::Flush(file); }
    // The real close comes first, so the descriptor is released even when a failure is then
    // reported.
    int Close(int file) override { return FileSystem::Close(file) < 0 || Fails() ? -1 : 0; }
    int Rename(const QString& from, const QString& to) override { return Fails() ? -1 : FileSystem::Rename(from, to); }

    int _callsLeft;
};

/// Counts the files that are put in place, and keeps their order.
class CountingFileSystem : public Engine::FileSystem {
public:
    std::map<QString, int> renamed;
    QStringList order;

private:
    // Counted before it is tried, so a rename that fails would count too. Files of the same name
    // in different folders share one count.
    int Rename(const QString& from, const QString& to) override {
        ++renamed[QFileInfo(to).fileName()];
        order.append(QFileInfo(to).fileName());
        return FileSystem::Rename(from, to);
    }
};

/// Makes no new file, as a device does that is full.
class FullFileSystem : public Engine::FileSystem {
    int Create(const QString&) override {
        errno = ENOSPC;
        return -1;
    }
};

/// Full while `isFull` is set, from any thread.
class FillingFileSystem : public Engine::FileSystem {
public:
    std::atomic<bool> isFull = false;

private:
    int Create(const QString& path) override {
        if (isFull) {
            errno = ENOSPC;
            return -1;
        }
        return FileSystem::Create(path);
    }
};

/// Nearly full: refuses a file larger than `room` bytes, from any thread.
class NearlyFullFileSystem : public Engine::FileSystem {
public:
    std::atomic<qsizetype> room = std::numeric_limits<qsizetype>::max();

private:
    // The limit is compared with the bytes of one call, not with a running total, so it limits the
    // file size as long as the writer offers the whole content at once.
    qint64 Append(int file, QByteArrayView bytes) override {
        if (bytes.size() > room) {
            errno = ENOSPC;
            return -1;
        }
        return FileSystem::Append(file, bytes);
    }
};

class LocalFilesTest : public EngineTest {
protected:
    std::shared_ptr<PlayerData> ReadPlayer(LocalDatabaseService& from) {
        return std::static_pointer_cast<PlayerData>(Await(from.GetData("PlayerData", newPlayer)).data);
    }

    QString InData(const QString& path) const { return folder.filePath("com.qv.data/" + path); }

    /// What the disk holds, whatever the game still owes it. Nothing for a file that is missing.
    Json OnDisk(const QString& path) {
        // Goes past the game's current file system and its pending writes. A file that does not
        // open with the fixture's keys makes value() throw, so it can't pass for a missing one.
        const auto content = files.Read(InData(path));
        return content ? Engine::ParseJson(SecureFile::Open(QString::fromUtf8(*content), keys).value()) : Json();
    }

    Engine::FileSystem files;
    LocalConfigService config{Engine::Config::Defaults()};
    const SecureFile::Keys keys{config.EncryptionKey, config.HmacKey};
    const RecordFactory newPlayer = [] { return std::make_shared<PlayerData>(); };
    const QString playerFile = InData("users/ann/PlayerData.json");
    LocalDatabaseService database{"ann"};
};

// Feeds the input to the command line tool and gives back what it prints. Closing the write
// channel tells the tool that its input has ended; without that it would go on waiting for more.
// The openssl program has to be on the search path.
QByteArray OpenSsl(const QStringList& arguments, const QByteArray& input) {
    QProcess tool;
    tool.start("openssl", arguments);
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

TEST_F(LocalFilesTest, TheOpensslToolAndTheGameReadEachOthersFiles) {
    // These 32 characters are themselves the 32 bytes of the AES-256 key and are not read as hex
    // digits. That is why they are turned into 64 hex digits for -K below.
    config.EncryptionKey = "00112233445566778899aabbccddeeff";
    config.HmacKey = "a signing key that only this test has !!!";
    LocalFileHelper::Init(config);
    const auto aes = [&](const char* direction, const QByteArray& iv, const QByteArray& input) {
        return OpenSsl(
            {"enc", direction, "-aes-256-cbc", "-K", config.EncryptionKey.toUtf8().toHex(), "-iv", iv.toHex()}, input);
    };
    // The signature covers the base64 text, not the bytes it stands for, and is stored as base64
    // of the raw digest.
    const auto sign = [&](const QByteArray& data) {
        return OpenSsl({"dgst", "-sha256", "-hmac", config.HmacKey, "-binary"}, data).toBase64();
    };

    const QByteArray iv = "sixteen bytes iv";
    // The data is base64 of the 16 IV bytes followed by the ciphertext. The byte order mark, the
    // other case of the member names and the extra member must all be accepted when reading.
    const QByteArray theirs = (iv + aes("-e", iv, "\xEF\xBB\xBF{\"coins\":7,\"lastSplinAd\":\"вчера\"}")).toBase64();
    files.Write(playerFile, R"({"Signature":")" + sign(theirs) + R"(","extra":1,"DATA":")" + theirs + "\"}");
    const auto player = ReadPlayer(database);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->coins, 7);
    EXPECT_EQ(player->lastSplinAd, "вчера");

    Await(database.SetRaw("PlayerData", R"({"coins":8})"));
    const QByteArray ours = Engine::TextOf(Engine::ReadJsonFile(playerFile), "data").toUtf8();
    EXPECT_EQ(files.Read(playerFile),
              QByteArray("{\n  \"data\": \"" + ours + "\",\n  \"signature\": \"" + sign(ours) + "\"\n}"));
    const QByteArray bytes = QByteArray::fromBase64(ours);
    EXPECT_EQ(aes("-d", bytes.first(16), bytes.sliced(16)), "{\n  \"coins\": 8\n}");
    // For one key and one text, CBC repeats its result when the IV is repeated, so two seals that
    // differ rule out a fixed IV.
    EXPECT_NE(SecureFile::Seal("{}", keys), SecureFile::Seal("{}", keys));
}

TEST_F(LocalFilesTest, WhicheverFileOperationOfASaveFailsTheEarlierRecordSurvives) {
    Await(database.SetData("PlayerData", R"({"coins":1})", 0));
    int failingCall = 0;
    // Each round lets one more call through until the save succeeds, so failingCall ends as the
    // number of calls that can fail. Calls 0 to 7 fail in turn, and with 8 there is none left: 1 +
    // 1 + 3 + 1 + 1 + 1.
    for (;; ++failingCall) {
        Engine::FileSystem::Current() = std::make_shared<FailingFileSystem>(failingCall);
        if (Await(database.SetData("PlayerData", R"({"coins":2})", 3))) {
            break;
        }
        EXPECT_EQ(OnDisk("users/ann/PlayerData.json").at("coins"), 1) << failingCall;
        EXPECT_THAT(QDir(InData("users/ann")).entryList(QDir::Files), ElementsAre("PlayerData.json"));
    }
    EXPECT_EQ(failingCall, 8) << "folder, create, three writes, flush, close and rename";
    EXPECT_EQ(log.Errors().filter("Failed to save file: ").size(), failingCall);
    EXPECT_EQ(ReadPlayer(database)->coins, 2);
}

TEST_F(LocalFilesTest, ADamagedFileReadsAsNoRecordAndIsNeverLost) {
    // Signs any text correctly, so that a case gets past the signature check and fails at a later
    // step: AAAA decodes to 3 bytes, fewer than the 16 of an IV.
    const auto signedEnvelope = [&](const QString& data) {
        return Engine::ToText({{"data", data}, {"signature", HmacSigner::Sign(data, keys.hmac)}});
    };
    const QString good = SecureFile::Seal(R"({"coins":7})", keys);
    // A missing or wrong signature gives no record without an error, while broken JSON, wrong
    // types and failed decryption are logged once. In the second case position 14 lies just after
    // the first character of the data text, so the JSON stays valid while the signed text changes.
    const struct {
        QString content;
        bool isLogged;
    } cases[] = {
        {"", false},
        {QString(good).insert(14, "AAAA"), false},
        {SecureFile::Seal("{}", {keys.encryption, "another key"}), false},
        {R"({"data":"AAAA"})", false},
        {good.left(40), true},
        {R"({"coins":7})", true},
        {R"({"data":[],"signature":5})", true},
        {QString(100'000, '['), true},
        {signedEnvelope("AAAA"), true},
        {signedEnvelope("not base64!"), true},
        {SecureFile::Seal("{}", {QString(32, 'f'), keys.hmac}), true},
        {SecureFile::Seal("not json", keys), true},
        {SecureFile::Seal(R"({"coins":[]})", keys), true},
    };
    for (const auto& [content, isLogged] : cases) {
        SCOPED_TRACE(content.left(80).toStdString());
        files.Write(playerFile, content.toUtf8());
        const LogCapture lines;
        EXPECT_FALSE(ReadPlayer(database));
        EXPECT_EQ(lines.Errors().filter("Failed to load file: ").size(), isLogged);
        // Reading leaves the damaged bytes in place. They move to the .damaged file when a default
        // has to be written under the record's name, and a later case replaces them there.
        EXPECT_EQ(files.Read(playerFile), content.toUtf8());

        EXPECT_TRUE(Await(database.GetOrCreateData("PlayerData", newPlayer, 3)));
        EXPECT_EQ(ReadPlayer(database)->coins, 149);
        EXPECT_EQ(files.Read(playerFile + ".damaged"), content.toUtf8());
        // The default is on the disk before the next case damages the file behind the game's back.
        driver.Advance(OwedFiles::SecondsBetweenWrites);
    }
}

TEST_F(LocalFilesTest, OperationsReachTheDiskInCallOrder) {
    for (int value = 1; value <= 20; ++value) {
        LocalFileHelper::SaveToSecureJsonAsync("a/b/value.json", value);
    }
    // Nothing has been awaited yet. The load must give 20, the value at its place in the call
    // order, although the delete has been called by the time its result is taken; FileExists
    // already counts the file as gone.
    const auto afterSaves = owner.Start(LocalFileHelper::LoadFromSecureJsonAsync<int>("a/b/value.json"));
    LocalFileHelper::DeleteFileAsync("a/b/value.json");
    EXPECT_FALSE(LocalFileHelper::FileExists("a/b/value.json"));
    EXPECT_EQ(Await(afterSaves), 20);
}

TEST_F(LocalFilesTest, ARecordSavedAThousandTimesAFrameIsWrittenOnceOrTwiceAndReadAsItsLast) {
    const auto counting = std::make_shared<CountingFileSystem>();
    Engine::FileSystem::Current() = counting;
    std::vector<Engine::Future<bool>> saves;
    for (int coins = 1; coins <= 1000; ++coins) {
        saves.push_back(owner.Start(database.SetData("PlayerData", Engine::Format(R"({{"coins":{0}}})", coins), 3)));
        if (coins == 500) {
            owner.Start(database.SetData("StoryData/AB", "{}", 3));
        }
    }
    EXPECT_EQ(ReadPlayer(database)->coins, 1000);
    // A thousand saves lead to two renames, yet all of them report success: a save that a later
    // one replaced counts as done once the newer value is stored.
    for (const auto& save : saves) {
        EXPECT_TRUE(Await(save));
    }
    EXPECT_EQ(counting->renamed["PlayerData.json"], 2);
    EXPECT_EQ(counting->renamed["AB.json"], 1);

    // A delete in between parts the saves before it from those after.
    const QString episode = "EpisodeData/AB/0/0/1";
    for (const bool savedAgain : {false, true}) {
        owner.Start(database.SetData(episode, R"({"coins":1})", 3));
        owner.Start(database.SetData(episode, R"({"coins":2})", 3));
        // The saves before the delete must not come back after it, and one made after it must
        // stay. The raw text is empty when there is no record, which the check turns into 0
        // instead of parsing it.
        const auto deleted = owner.Start(database.DeleteData("AB/0/0/", 0, false));
        if (savedAgain) {
            owner.Start(database.SetData(episode, R"({"coins":3})", 3));
        }
        Await(deleted);
        driver.Step(2);
        const auto raw = Await(database.GetRaw(episode));
        const int coins = raw.json.isEmpty() ? 0 : Engine::Member(Engine::ParseJson(raw.json), "coins").get<int>();
        EXPECT_EQ(coins, savedAgain ? 3 : 0) << savedAgain;
    }
}

TEST_F(LocalFilesTest, ARecordChangedThousandsOfTimesASecondReachesTheDiskAFewTimesASecondAsItsLastValue) {
    const auto counting = std::make_shared<CountingFileSystem>();
    Engine::FileSystem::Current() = counting;
    constexpr int Seconds = 2;
    int coins = 0;
    // Sixty steps are taken as a second, so this makes 120 frames of 50 changes, 6000 values in
    // all.
    for (int frame = 0; frame < Seconds * 60; ++frame) {
        for (int change = 0; change < 50; ++change) {
            owner.Start(database.SetData("PlayerData", Engine::Format(R"({{"coins":{0}}})", ++coins), 3));
        }
        driver.Step();
    }
    EXPECT_EQ(ReadPlayer(database)->coins, coins);
    // The allowance is the number of write intervals in the two seconds plus one burst of
    // WritesAtOnce. The read before it must give the last value although the file still lags
    // behind.
    EXPECT_LE(counting->renamed["PlayerData.json"],
              Seconds / OwedFiles::SecondsBetweenWrites + OwedFiles::WritesAtOnce);
    EXPECT_LT(OnDisk("users/ann/PlayerData.json").at("coins"), coins);

    // The end of the run writes the last value at once.
    Restart();
    EXPECT_EQ(OnDisk("users/ann/PlayerData.json").at("coins"), coins);
}

TEST_F(LocalFilesTest, ASaveThatTheDeviceRefusedIsWrittenAgainInItsOrderUntilItLands) {
    const struct {
        const char* landsAt;
        bool bySave;
    } cases[] = {{"its next try", false}, {"the next save of any file", true}};
    int coins = 0;
    for (const auto& [landsAt, bySave] : cases) {
        SCOPED_TRACE(landsAt);
        // A new value for each case keeps the record stored by the first from satisfying the check
        // in the second.
        ++coins;
        Engine::FileSystem::Current() = std::make_shared<FullFileSystem>();
        const LogCapture lines;
        int refusals = 0;
        Engine::Owner listening;
        LocalFileHelper::OnSaveFailed().Subscribe(listening, [&](StorageFault) { ++refusals; });
        const auto purchase = owner.Start(database.SetData("StoryData/AB", R"({"purchasedForks":[1048]})", 3));
        const auto payment =
            owner.Start(database.SetData("PlayerData", Engine::Format(R"({{"coins":{0}}})", coins), 3));
        EXPECT_FALSE(Await(purchase));
        EXPECT_FALSE(Await(payment));
        // Half way between two tries, as the disk takes writes again.
        driver.Advance(3.5 * OwedFiles::SecondsBetweenRetries);
        EXPECT_EQ(refusals, 2) << "its later tries are not told again";
        const auto owed = ReadPlayer(database);
        ASSERT_TRUE(owed) << "what is owed is read as if it were stored";
        EXPECT_EQ(owed->coins, coins);

        const auto counting = std::make_shared<CountingFileSystem>();
        Engine::FileSystem::Current() = counting;
        // One more interval moves the time from 3.5 to 4.5 intervals, past the try at 4. In the
        // other case the save of an unrelated file has to bring the owed ones with it, ahead of
        // itself, as the first two renames show.
        if (bySave) {
            EXPECT_TRUE(Await(LocalFileHelper::SaveToJsonAsync("other.json", coins)));
        } else {
            driver.Advance(OwedFiles::SecondsBetweenRetries);
        }
        EXPECT_EQ(OnDisk("users/ann/PlayerData.json").at("coins"), coins);
        EXPECT_EQ(OnDisk("users/ann/StoryData/AB.json").at("purchasedForks"), Json::array({1048}));
        EXPECT_THAT(counting->order.mid(0, 2), ElementsAre("AB.json", "PlayerData.json"));
        driver.Advance(2 * OwedFiles::SecondsBetweenRetries);
        EXPECT_EQ(counting->renamed["PlayerData.json"], 1) << "once it has landed, it is owed no more";
        EXPECT_EQ(lines.Errors().filter("Failed to save file").size(), 2);
    }
}

// A purchase is saved before it is paid for. A nearly full disk refuses the large record of the purchase and would take
// the small player's record: a kill at any moment must never find the coins taken on the disk and nothing bought.
TEST_F(LocalFilesTest, ThePlayersRecordNeverLandsOnTheDiskAheadOfAnEarlierRecordThatTheDiskRefused) {
    const struct {
        const char* how;
        bool freed;
        bool quits;
    } cases[] = {
        {"freed, by the next try", true, false}, {"freed, at quit", true, true}, {"still full at quit", false, true}};
    const QString purchase = Engine::Format(R"({{"purchasedForks":[1048],"log":"{0}"}})", QString(4000, 'x'));
    for (const auto& [how, freed, quits] : cases) {
        SCOPED_TRACE(how);
        LocalDatabaseService ann{"ann"};
        const auto disk = std::make_shared<NearlyFullFileSystem>();
        Engine::FileSystem::Current() = disk;
        ASSERT_TRUE(Await(ann.SetData("PlayerData", R"({"coins":150})", 3)));
        ASSERT_TRUE(Await(ann.SetData("StoryData/AB", R"({"purchasedForks":[]})", 3)));
        // The purchase holds 4000 characters and grows further in base64, so it is refused, while
        // the player's record and other.json fit easily.
        disk->room = 2000;
        // Tells whether a kill at this moment would leave an acceptable state. With no forks on
        // the disk the coins must still be 150; once fork 1048 is there, the coins may be old or
        // new.
        const auto killedNow = [&] {
            const Json forks = OnDisk("users/ann/StoryData/AB.json").at("purchasedForks");
            return forks.empty() ? OnDisk("users/ann/PlayerData.json").at("coins") == 150
                                 : forks == Json::array({1048});
        };
        owner.Start(ann.SetData("StoryData/AB", purchase, 3));
        owner.Start(ann.SetData("PlayerData", R"({"coins":0})", 3));
        // Its tries, and the saves of other files, which are tries of the refused record too.
        for (int frame = 0; frame < 4 * OwedFiles::SecondsBetweenRetries * 60; ++frame) {
            if (frame % 100 == 0) {
                LocalFileHelper::SaveToJsonAsync("other.json", frame);
            }
            driver.Step();
            ASSERT_TRUE(killedNow()) << "frame " << frame;
        }
        EXPECT_EQ(ReadPlayer(ann)->coins, 0) << "the game goes on with what the player saw";

        if (freed) {
            disk->room = std::numeric_limits<qsizetype>::max();
        }
        // Quitting gives the owed records a last try. If the disk is still full, both keep their
        // old form, 150 coins and no forks, rather than the small record landing alone.
        if (quits) {
            Restart();
        } else {
            driver.Advance(OwedFiles::SecondsBetweenRetries + 1);
        }
        EXPECT_TRUE(killedNow());
        EXPECT_EQ(OnDisk("users/ann/PlayerData.json").at("coins"), freed ? 0 : 150);
        EXPECT_EQ(OnDisk("users/ann/StoryData/AB.json").at("purchasedForks"),
                  freed ? Json::array({1048}) : Json::array());
        Restart();
    }
}

TEST_F(LocalFilesTest, ALinkCopiesTheGuestsRecordsAsLastSavedEvenWhenTheDiskRefusedThem) {
    LocalDatabaseService guest{"guest"};
    ASSERT_TRUE(Await(guest.SetData("StoryData/AB", R"({"purchasedForks":[]})", 3)));
    ASSERT_TRUE(Await(guest.SetData("StoryData/CD", R"({"purchasedForks":[7]})", 3)));
    ASSERT_TRUE(Await(database.SetData("StoryData/CD", R"({"purchasedForks":[8]})", 3)));
    Engine::FileSystem::Current() = std::make_shared<FullFileSystem>();
    EXPECT_FALSE(Await(guest.SetData("StoryData/AB", R"({"purchasedForks":[1048]})", 3)));
    EXPECT_FALSE(Await(guest.SetData("PlayerData", R"({"coins":5})", 3)));
    EXPECT_FALSE(Await(database.SetData("StoryData/EF", R"({"purchasedForks":[9]})", 3)));
    EXPECT_FALSE(Await(guest.SetData("StoryData/EF", R"({"purchasedForks":[10]})", 3)));

    Engine::FileSystem::Current() = std::make_shared<Engine::FileSystem>();
    // The copy has to take fork 1048 from what is owed to the guest, not the empty list on the
    // disk. Records that ann has, stored like CD or owed like EF, are not overwritten: 8 and 9
    // stay, not 7 and 10.
    Await(database.CopyMissingFrom("guest"));
    driver.Advance(OwedFiles::SecondsBetweenRetries + 1);
    EXPECT_EQ(OnDisk("users/ann/PlayerData.json").value("coins", 0), 5);
    EXPECT_EQ(OnDisk("users/ann/StoryData/AB.json").value("purchasedForks", Json()), Json::array({1048}));
    EXPECT_EQ(OnDisk("users/ann/StoryData/CD.json").value("purchasedForks", Json()), Json::array({8}))
        << "its own is kept";
    EXPECT_EQ(OnDisk("users/ann/StoryData/EF.json").value("purchasedForks", Json()), Json::array({9}))
        << "as is one the disk still owes it";
}

// Saves, deletes and reads of a few files, with the disk filling and emptying at seeded moments: every read gives the
// last value saved, and once the disk has room the files hold it, by the next try or at the end of the run.
TEST_F(LocalFilesTest, WheneverTheDiskFillsAndEmptiesEachFileEndsWithItsLastValue) {
    const QStringList names{"a.json", "b.json", "c.json"};
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random chance(seed);
        const auto disk = std::make_shared<FillingFileSystem>();
        Engine::FileSystem::Current() = disk;
        std::map<QString, std::optional<int>> last;
        for (int step = 0; step < 40; ++step) {
            // Used as an index, the result must stay below the upper bound. The roll below
            // therefore gives 0 to 5, and 4 and 5 both mean a save, about a third of the steps.
            const QString& name = names[chance.Integer(0, names.size())];
            const QString path = Engine::Format("{0}/{1}", seed, name);
            switch (chance.Integer(0, 6)) {
            case 0:
                disk->isFull = !disk->isFull;
                break;
            case 1:
                LocalFileHelper::DeleteFileAsync(path);
                last[path] = std::nullopt;
                break;
            case 2:
                // Looking up a path that was not saved yet adds it without a value, which is right
                // for a missing file and brings it into the final check.
                EXPECT_EQ(Await(LocalFileHelper::LoadFromSecureJsonAsync<int>(path)), last[path]) << path.toStdString();
                break;
            case 3:
                driver.Advance(chance.Real(0, 2 * OwedFiles::SecondsBetweenRetries));
                break;
            default:
                // The step number is the value, so no two saves of one seed are alike and a stale
                // one is noticed.
                LocalFileHelper::SaveToSecureJsonAsync(path, step);
                last[path] = step;
            }
            driver.Step(chance.Integer(0, 3));
        }
        disk->isFull = false;
        const bool toTheEnd = seed % 2 == 0;
        if (toTheEnd) {
            Restart();
        } else {
            driver.Advance(OwedFiles::SecondsBetweenRetries + 1);
        }
        for (const auto& [path, value] : last) {
            const auto stored = files.Read(InData(path));
            const auto read = stored ? SecureFile::Open(QString::fromUtf8(*stored), keys) : std::nullopt;
            EXPECT_EQ(read ? std::optional(Engine::ParseJson(*read).get<int>()) : std::nullopt, value)
                << path.toStdString() << (toTheEnd ? " at the end of the run" : " by the next try");
        }
    }
}

TEST_F(LocalFilesTest, TheLegacyFolderServesOnlyTypedLoadsOfMissingFiles) {
    const QString path = "users/ann/PlayerData.json";
    files.Write(folder.filePath("GameData/" + path), SecureFile::Seal(R"({"coins":7})", keys).toUtf8());
    files.Write(folder.filePath("GameData/plain.json"), "1");
    EXPECT_EQ(Await(LocalFileHelper::LoadFromSecureJsonAsync<PlayerData>(path)).value().coins, 7);
    EXPECT_EQ(Await(LocalFileHelper::LoadFromJsonAsync<int>("plain.json")), 1);
    EXPECT_FALSE(Await(LocalFileHelper::LoadSecureRawAsync(path)));
    EXPECT_FALSE(ReadPlayer(database));

    Await(LocalFileHelper::SaveToJsonAsync("plain.json", 2));
    EXPECT_EQ(Await(LocalFileHelper::LoadFromJsonAsync<int>("plain.json")), 2);
    // A damaged file is not a missing one: the old value 1 is still in GameData but must not come
    // back in place of the newer record.
    files.Write(InData("plain.json"), "{");
    EXPECT_FALSE(Await(LocalFileHelper::LoadFromJsonAsync<int>("plain.json")));
}

TEST_F(LocalFilesTest, NoUserIdOrKeyLeadsOutOfItsFolder) {
    files.Write(folder.filePath("7/kept"), "x");
    files.Write(InData("users/bob/EpisodeData/AB/0/kept"), "x");
    // As folder names these could lead elsewhere: ann/../bob ends at bob, and a name cut at its
    // null character would read as bob too. The kept file under bob's numbered folder 0 is what a
    // delete that got through would take.
    for (const QString& id : QStringList{"", ".", "..", "ann/../bob", "a\\b", QString("bob") + QChar::Null}) {
        LocalDatabaseService hostile(id);
        EXPECT_FALSE(Await(hostile.SetData("PlayerData", "{}", 0)));
        EXPECT_FALSE(Await(hostile.GetOrCreateData("PlayerData", newPlayer, 0)));
        EXPECT_FALSE(Await(hostile.GetRaw("PlayerData")).ok);
        EXPECT_FALSE(Await(database.UserExists(id)));
        Await(hostile.DeleteData("AB/", 0, true));
    }
    EXPECT_FALSE(Await(database.SetRaw("../bob/PlayerData", "{}")));
    EXPECT_FALSE(Await(LocalFileHelper::SaveToJsonAsync(folder.filePath("absolute.json"), 1)));
    // The EpisodeData folder has to exist for the climbing path in the next call to be followed.
    // Four steps up from users/ann/EpisodeData is the test's own folder, where the numbered folder
    // 7 would match a delete from 0 on.
    Await(database.SetRaw("EpisodeData/AB/0/0/0", "{}"));
    Await(database.DeleteData("../../../../", 0, true));
    Await(LocalFileHelper::DeleteFileAsync("../7/kept"));

    EXPECT_TRUE(files.Read(folder.filePath("7/kept")));
    EXPECT_TRUE(files.Read(InData("users/bob/EpisodeData/AB/0/kept")));
}

TEST_F(LocalFilesTest, TimesAreStoredInTheRoundTripFormAndTextThatIsNotJsonIsRetriedAndRefused) {
    clock.SetTimeZone(QTimeZone(3 * 3600));
    // The device is at +03:00. A time in Z stays in Z, one with another offset becomes device
    // time, 10:00+01:00 being 09:00Z and so 12:00+03:00, and a date alone is left as it is.
    Await(database.SetRaw("Times", R"({"z":["2025-03-01T10:00:00Z","2025-03-01T10:00:00+01:00"],"a":"2025-03-01"})"));
    const auto refused = owner.Start(database.SetData("Times", "{", 3));
    ASSERT_TRUE(driver.StepUntil([&] { return log.Contains("SetData error at Times"); }));
    EXPECT_TRUE(log.Contains("[LocalDB] Retrying (retries left: 2)")) << "said as the pause begins";
    EXPECT_FALSE(Await(refused));
    // Three retries after the first try make four errors. The refused text must leave the stored
    // record unchanged, which the last check reads.
    EXPECT_EQ(log.Errors().filter("[LocalDB] SetData error at Times: ").size(), 4);
    EXPECT_TRUE(log.Contains("[LocalDB] Retrying (retries left: 0)"));
    EXPECT_EQ(Engine::ToText(Engine::ParseJson(Await(database.GetRaw("Times")).json)),
              R"({"z":["2025-03-01T10:00:00.0000000Z","2025-03-01T12:00:00.0000000+03:00"],"a":"2025-03-01"})");
}

TEST_F(LocalFilesTest, DeletingTakesTheNumberedEntriesFromTheStartKeyOn) {
    for (const char* key : {"0/0/5", "0/1/2", "0/1/3", "0/1/10", "0/1/notes", "0/2/0", "1/2/0"}) {
        owner.Start(database.SetRaw(QString("EpisodeData/AB/") + key, "{}"));
    }
    // Entries compare as numbers: from 3 on takes 3 and 10, though 10 sorts before 3 as text, and
    // leaves 2 and notes. With true, whole season folders go: from 2 on takes 0/2 and leaves 0/0
    // and 0/1. AB/4 does not exist, so nothing is logged for it.
    Await(database.DeleteData("AB/0/1/", 3, false));
    Await(database.DeleteData("AB/0/", 2, true));
    Await(database.DeleteData("AB/4/", 0, true));

    const auto entries = [&](const QString& path) {
        return QDir(InData("users/ann/EpisodeData/AB/" + path)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    EXPECT_THAT(entries("0/1"), ElementsAre("2.json", "notes.json"));
    EXPECT_THAT(entries("0"), ElementsAre("0", "1"));
    EXPECT_THAT(entries("1"), ElementsAre("2"));
    EXPECT_THAT(log.Lines().filter("Deleted"), ElementsAre("[LocalDB] Deleted 2 episode files for AB/0/1/",
                                                           "[LocalDB] Deleted 1 season files for AB/0/"));
}

} // namespace
} // namespace Tests
