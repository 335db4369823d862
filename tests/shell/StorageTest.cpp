#include "engine/files/FileSystem.h"
#include "tests/shell/accounts/GameTest.h"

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

} // namespace
} // namespace Tests
