#include "data/records/StoryData.h"
#include "data/settings/LocalConfigService.h"
#include "data/storage/OwedFiles.h"
#include "data/storage/SecureFile.h"
#include "engine/core/Config.h"
#include "engine/files/FileSystem.h"
#include "tests/shell/accounts/GameTest.h"

#include <QProcess>

namespace Tests {
namespace {

using Engine::Localization::Translate;

/// Makes no new file, as a device does that is full or that the game may not write to.
class RefusingFileSystem : public Engine::FileSystem {
public:
    explicit RefusingFileSystem(int code) : _code(code) {}

private:
    int Create(const QString&) override {
        errno = _code;
        return -1;
    }

    int _code;
};

/// A file system of its own, a few MiB large, which can be filled like a phone's. Mounting it needs root.
class SmallDisk {
public:
    explicit SmallDisk(QString path) : _path(std::move(path)) {
        QDir().mkpath(_path);
        _mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=4m", "tmpfs", _path}) == 0;
    }
    ~SmallDisk() {
        if (_mounted) {
            QProcess::execute("umount", {"-l", _path});
        }
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool IsMounted() const { return _mounted; }

    /// Takes all the space that is left.
    void Fill() const {
        QFile filler(_path + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    void Free() const { QFile::remove(_path + "/filler"); }

    /// A record as the disk holds it, whatever the game still owes it.
    Engine::Json Record(const QString& user, const QString& key) const { return Read("users/" + user + '/' + key); }

    /// The keys that wait to be pushed, as the disk holds them.
    QStringList Registered() const {
        const Engine::Json registry = Read("sync_registry");
        return registry.is_null() ? QStringList() : Engine::FromJson<QStringList>(Engine::Member(registry, "keys"));
    }

private:
    /// A secure file of the data folder; null when there is none.
    Engine::Json Read(const QString& name) const {
        QFile file(_path + "/com.qv.data/" + name + ".json");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const Data::LocalConfigService config(Engine::Config::Defaults());
        const auto payload =
            Data::SecureFile::Open(QString::fromUtf8(file.readAll()), {config.EncryptionKey, config.HmacKey});
        return Engine::ParseJson(payload.value());
    }

    QString _path;
    bool _mounted = false;
};

using Storage = GameTest;

TEST_F(Storage, ADeviceThatStopsSavingIsNamedOnceWithItsReasonAndWhatItKeptStaysWhole) {
    const struct {
        int code;
        QString notice;
        QString language;
    } cases[] = {
        {ENOSPC, "Storage.NoSpace", "English"},
        {EROFS, "Storage.NoPermission", "Russian"},
        {EIO, "Storage.Failed", "English"},
    };
    for (const auto& [code, notice, language] : cases) {
        SCOPED_TRACE(notice.toStdString());
        const QString user = StartAsNewcomer(notice);
        Engine::Localization::SetLanguage(language);
        const int coins = Currency().Coins();
        const auto kept = FilesOf(user);

        Engine::FileSystem::Current() = std::make_shared<RefusingFileSystem>(code);
        for (int spent = 0; spent < 3; ++spent) {
            EXPECT_TRUE(Await(Currency().TrySpendCoins(1)));
        }
        Answer(notice);
        EXPECT_TRUE(Await(Currency().TrySpendCoins(1)));
        driver.Advance(2);
        EXPECT_FALSE(pilot.Sees(Translate(notice)));

        Engine::FileSystem::Current() = std::make_shared<Engine::FileSystem>();
        EXPECT_EQ(FilesOf(user), kept);
        EXPECT_EQ(Node(user, "PlayerData").at("coins"), coins - 4);
        Start(notice);
        ReachMenu();
        EXPECT_EQ(Currency().Coins(), coins - 4);
    }
}

// As on a phone whose disk fills while its player reads: the server's database is full as well, and answers with
// errors. What the player did meanwhile reaches the disk as soon as it has room, and the server as soon as it takes
// writes, with no further step of the player's; and the last change is on the disk at quit.
TEST_F(Storage, WhatAFullDiskRefusedReachesTheDiskAndTheServerOnceTheyTakeWritesAgain) {
    const SmallDisk disk(folder.filePath("small"));
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    const QString user = StartAsNewcomer("small");
    const QString story = Data::DataKeys::Story(Data::StoryID::AB);
    const int coins = Currency().Coins();

    disk.Fill();
    SetFaults(databases, Fault::Error);
    Data::StoryData purchase;
    purchase.BuyFork(Data::StoryID::AB, 1048);
    Data::DBProcessor::SetData(story, purchase.Serialize());
    Currency().TrySpendCoins(5);
    Answer("Storage.NoSpace");
    driver.Advance(3 * Data::OwedFiles::SecondsBetweenRetries);
    EXPECT_NE(disk.Record(user, "PlayerData").value("coins", 0), coins - 5);

    disk.Free();
    driver.Advance(Data::OwedFiles::SecondsBetweenRetries + 1);
    EXPECT_EQ(disk.Record(user, "PlayerData").value("coins", 0), coins - 5);
    EXPECT_EQ(disk.Record(user, story).value("purchasedForks", Engine::Json()), Engine::Json::array({1048}));
    EXPECT_THAT(disk.Registered(), testing::IsSupersetOf(QStringList{"PlayerData", story}));
    EXPECT_TRUE(Data::DBProcessor::IsSending("PlayerData")) << "a push must not undo the spend";

    SetFaults(databases, Fault::Ok);
    driver.Advance(Data::OwedFiles::SecondsBetweenRetries + 2);
    EXPECT_EQ(Node(user, "PlayerData").value("coins", 0), coins - 5);
    EXPECT_EQ(Node(user, story).value("purchasedForks", Engine::Json()), Engine::Json::array({1048}));
    EXPECT_THAT(disk.Registered(), testing::Not(testing::Contains("PlayerData")));
    EXPECT_FALSE(Data::DBProcessor::IsSending("PlayerData"));

    for (int spent = 0; spent < 3; ++spent) {
        Currency().TrySpendCoins(1);
    }
    Quit();
    EXPECT_EQ(disk.Record(user, "PlayerData").value("coins", 0), coins - 8);
}

} // namespace
} // namespace Tests
