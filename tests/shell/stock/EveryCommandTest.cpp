/*
 * Runs the commands listed in a text file through the real story format and fails if a registered
 * command was never executed or logged an unplanned error. A second test compares the written
 * command reference with one generated from the same format.
 */
#include "data/online/ConnectivityManager.h"
#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "platform/device/Haptics.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/engine/Signals.h"
#include "story/format/CommandReference.h"
#include "story/format/StoryFormat.h"
#include "tests/shell/stock/StockTest.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/FakeOutside.h"

namespace {

using namespace testing;

class EveryCommand : public Tests::StockTest {
protected:
    // One FakeOutside stands behind both the analytics and the scene doors.
    EveryCommand() {
        Context().BindSingle<Engine::Config>(Engine::Config::Defaults());
        Context().BindSingle<Data::LocalConfigService>();
        Context().BindSingle<Data::ConnectivityManager>();
        Context().BindSelfAndInterfaces<Tests::FakeOutside, Platform::IAnalytics, Narrex::ISceneDoors>();
        Context().BindSingle<Platform::IAdManager, Tests::FakeAdManager>();
        Context().BindSingle<Platform::IHaptics, Platform::DesktopHaptics>();
    }
};

// Paths are relative, so the tests must run from the folder that holds "tests" and "docs". A file
// that does not open fails the expectation and yields an empty string.
QString ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Each line of every-command.txt is one block, with "|" between its commands.
TEST_F(EveryCommand, LoadsAndRuns) {
    // These two count as covered from the start, so no execution signal is expected from them.
    QSet<QString> entered{"Label", "Comment"};
    Engine::AppState<Narrex::BlockSignals>().OnCommandExecute.Subscribe(
        owner, [&](Narrex::Block&, Narrex::Command& command, int, int) { entered.insert(command.Info.CommandName); });

    for (QString line : ReadFile("tests/shell/stock/every-command.txt").split('\n', Qt::SkipEmptyParts)) {
        // A fresh capture for each line ties an error to the line that caused it.
        const Tests::LogCapture lineLog;
        Play((R"({"Main": )" + Commands(line.replace('|', '\n')) + R"(, "Other": []})").toUtf8());
        // The result is ignored on purpose of the loop: a line whose block still runs after three
        // seconds is no failure.
        Ends(3);
        // The two lists are equal only if each error contains "as planned", or if there is none.
        EXPECT_EQ(lineLog.Errors(), lineLog.Errors().filter("as planned")) << line.toStdString();
    }
    for (const auto& [name, command] : Shell::GameStoryFormat().Commands()) {
        EXPECT_TRUE(entered.contains(command.info.CommandName)) << "add a line that runs " << name;
    }
}

TEST(CommandReference, IsCurrent) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole documents.
    EXPECT_TRUE(ReadFile("docs/commands.md") == Narrex::CommandReference(Shell::GameStoryFormat()))
        << "build the target command_reference, which writes docs/commands.md anew";
}

} // namespace
