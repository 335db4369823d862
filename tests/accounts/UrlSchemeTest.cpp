/*
 * Checks how the game is registered as the handler of a URL scheme and how the browser's callback
 * is let in. The tests work on files under the pilot browser's home and read them back as text.
 * Registration writes a launcher entry and the list of default applications, while a session opens
 * the socket that a delivery needs.
 */
#include "platform/browser/UrlScheme.h"

#include "engine/files/FileSystem.h"
#include "platform/browser/DesktopBrowserAuth.h"
#include "tests/support/EngineTest.h"
#include "tools/pilot/Browser.h"

#include <QFileInfo>

namespace {

using namespace testing;

class UrlScheme : public Tests::EngineTest {
protected:
    std::string Read(const QString& path) { return files.Read(browser.Home() + path).value().toStdString(); }

    Tools::Browser browser{driver};
    Engine::FileSystem& files = *Engine::FileSystem::Current();
};

TEST_F(UrlScheme, RegisteringKeepsTheUsersOtherChoices) {
    files.Write(browser.Home() + "/shared.list",
                "[Default Applications]\nx-scheme-handler/app=old.desktop\ntext/html=web.desktop\n");
    // The list is reached through a symbolic link, so the new default must end up in the link's
    // target, beside the unchanged text/html line.
    QFile::link(browser.Home() + "/shared.list", browser.Home() + "/mimeapps.list");

    Platform::RegisterUrlScheme("app", "/opt/game");
    EXPECT_THAT(Read("/applications/app.desktop"),
                HasSubstr("\nExec=/opt/game --open-url %u\nMimeType=x-scheme-handler/app;\n"));

    Platform::RegisterUrlScheme("app", "/my games/100% $ure");
    // A path with a space is quoted. Percent is doubled because it starts a field code, and the
    // backslash that escapes the dollar is itself escaped.
    EXPECT_THAT(Read("/applications/app.desktop"), HasSubstr(R"(Exec="/my games/100%% \\$ure" --open-url %u)"));
    EXPECT_EQ(Read("/shared.list"),
              "[Default Applications]\nx-scheme-handler/app=app.desktop\ntext/html=web.desktop\n");
}

TEST_F(UrlScheme, OnlyTheUserReachesTheSocketAndOnlyDuringASession) {
    Platform::DesktopBrowserAuth().StartSession(owner, "https://example.org", "app", {});
    const QFileDevice::Permissions permissions = QFileInfo(browser.Home() + "/app.socket").permissions();
    EXPECT_TRUE(permissions.testFlag(QFile::WriteOwner));
    EXPECT_FALSE(permissions.testAnyFlags(QFile::WriteGroup | QFile::WriteOther));

    // Ending the owner's work ends the session, and a delivery after that throws.
    owner.EndAll();
    EXPECT_THROW(Platform::DesktopBrowserAuth::Deliver("app", "app://auth/callback"), Engine::Error);
}

} // namespace
