/*
 * Exercises the debug and start-up helpers of the shell: the log file, the console, the framerate
 * counter, the tool box, the raycast check, the scene curtain and the push permission. A test
 * changes the build settings of the fixture first and only then adds the component under test to a
 * scene or to the project, which is when the settings are handed over. Frames are stepped by hand,
 * so what is held back until a frame ends can be told from what happens at once. Outcomes are read
 * from the files on disk, from the captured log, or from what the pilot sees on screen.
 */
#include "engine/core/MainLoop.h"
#include "engine/files/FileSystem.h"
#include "shell/inbox/PushNotificationInitialization.h"
#include "shell/menu/SceneTransitionManager.h"
#include "shell/tools/LogFile.h"
#include "shell/tools/RaycastDebugger.h"
#include "shell/tools/TestPresetCreator.h"
#include "shell/tools/ToolBox.h"
#include "shell/tools/UIFramerateCounter.h"
#include "tests/support/UiTest.h"

#include <sys/stat.h>

namespace Tests {
namespace {

using namespace Shell;
using testing::HasSubstr;
using testing::Not;

class DebugTools : public UiTest {
protected:
    // The threshold is set through a static call, so it outlives the fixture. Without this reset,
    // a test that silences the log would leave later tests in the same process without their
    // messages.
    ~DebugTools() override { Engine::Log::SetThreshold(Engine::Log::Level::Info); }

    Data::LocalConfigService build{Engine::Config::Defaults()};
    DebugConsole::Factory consoleFactory;
};

TEST_F(DebugTools, TheLogFileHoldsOnlyTheLatestRun) {
    // Each pass destroys its LogFile before the next is built, so the second one starts with the
    // first run's text already on disk. Comparing the whole content shows that the text was
    // dropped and not appended to.
    for (const char* run : {"first", "second"}) {
        const LogFile file;
        Engine::Log::Warning("{0} run", run);
    }
    EXPECT_EQ(Engine::FileSystem::Current()->Read(LogFile::Path()), "warning: second run\n");
}

TEST_F(DebugTools, PlainLinesReachTheLogFileAtTheFrameEndAndAWarningTakesThemAlong) {
    const LogFile file;
    // Reads the file afresh at each call, so the checks see what has reached the disk and not what
    // is still buffered.
    const auto written = [] { return Engine::FileSystem::Current()->Read(LogFile::Path()).value(); };
    Engine::Log::Info("first");
    EXPECT_EQ(written(), "");
    Engine::MainLoop::Current().Step(1.0 / 32);
    EXPECT_EQ(written(), "first\n");
    Engine::Log::Info("second");
    // The error is written at once and must bring the waiting plain line with it, ahead of itself,
    // or the file would lose the order of events.
    Engine::Log::Error("third");
    EXPECT_EQ(written(), "first\nsecond\nerror: third\n");

    // A loop that warns on every command writes once a frame, after its first few warnings.
    for (int warning = 1; warning <= 1000; ++warning) {
        Engine::Log::Warning("loop {0}", warning);
    }
    EXPECT_THAT(written().toStdString(), HasSubstr("warning: loop 1\n"));
    // No frame has been stepped during the loop, so the last warning is still held back although
    // the first is on disk. The step below writes the rest.
    EXPECT_THAT(written().toStdString(), Not(HasSubstr("warning: loop 1000\n")));
    Engine::MainLoop::Current().Step(1.0 / 32);
    EXPECT_TRUE(written().endsWith("warning: loop 1000\n"));
    // After a new frame has begun, a warning reaches the disk at once again: the limit counts per
    // frame and not per run.
    Engine::Log::Warning("next frame");
    EXPECT_TRUE(written().endsWith("warning: next frame\n"));
}

TEST_F(DebugTools, TheLogFileRollsOverAndKeepsOneOlderFile) {
    const QString line(999, 'x');
    int lines = 0;
    {
        const LogFile file;
        while (lines * 1000 < 3 * LogFile::MaxBytes) {
            Engine::Log::Info("{0} {1}", ++lines, line);
        }
    }
    const QByteArray newer = Engine::FileSystem::Current()->Read(LogFile::Path()).value();
    const QByteArray older = Engine::FileSystem::Current()->Read(LogFile::OlderPath()).value();
    EXPECT_LE(newer.size(), LogFile::MaxBytes);
    EXPECT_GT(older.size(), LogFile::MaxBytes / 2);
    EXPECT_LE(older.size(), LogFile::MaxBytes);
    EXPECT_TRUE(newer.endsWith(Engine::Format("{0} {1}\n", lines, line).toUtf8()));
    // The two follow each other, whole lines apart.
    const int firstNewer = newer.left(newer.indexOf(' ')).toInt();
    EXPECT_TRUE(older.endsWith(Engine::Format("\n{0} {1}\n", firstNewer - 1, line).toUtf8()));
    EXPECT_EQ(QDir(Engine::Runtime::Current().DataFolder()).entryList({"logs*"}, QDir::Files).size(), 2);
}

TEST_F(DebugTools, OnlyThePlayerReadsTheLogWhateverTheUmaskAndAnOlderFile) {
    // An older run's file that anyone could read, as one was once written.
    Engine::FileSystem::Current()->Write(LogFile::Path(), "older\n", Engine::FileSystem::Readers::Everyone);
    // With this mask a file created in the ordinary way would be readable by everyone, so the 0600
    // expected below has to come from the log itself. The mask belongs to the whole process and is
    // put back before the checks.
    const mode_t before = ::umask(022);
    {
        const LogFile file;
        // Keeps writing until a rollover has produced the second file, since both paths must exist
        // for the checks below.
        while (!QFile::exists(LogFile::OlderPath())) {
            Engine::Log::Warning("{0}", QString(1000, 'x'));
        }
    }
    ::umask(before);
    for (const QString& path : {LogFile::Path(), LogFile::OlderPath()}) {
        struct stat status{};
        ASSERT_EQ(::stat(QFile::encodeName(path), &status), 0);
        // The mask 0777 strips the file type bits, leaving read and write for the owner alone.
        EXPECT_EQ(status.st_mode & 0777, 0600) << path.toStdString();
    }
}

TEST_F(DebugTools, TheConsoleOutlivesTheBootSceneAndShowsTheLog) {
    build.DebugConsole = true;
    // The component lives in the first scene only. The empty scene loaded next replaces it, so a
    // console found afterwards does not depend on it.
    LoadScene([this](Engine::Scene& scene) { scene.Add<TestPresetCreator>(build, consoleFactory); });
    LoadScene();
    for (int line = 0; line < 600; ++line) {
        // The tag has to appear literally: text from the log must not be taken for markup.
        Engine::Log::Info("<b>line {0}", line);
    }
    pilot.Tap("@console");
    driver.Advance(1);
    EXPECT_TRUE(pilot.Sees("<b>line 599"));
    pilot.Tap("@back");
    EXPECT_FALSE(pilot.Sees("<b>line 599"));
    EXPECT_TRUE(pilot.Sees("@console"));
}

TEST_F(DebugTools, ABuildWithoutLogMessagesIsSilent) {
    build.LogMessages = false;
    LoadScene([this](Engine::Scene& scene) { scene.Add<TestPresetCreator>(build, consoleFactory); });
    Engine::Log::Warning("unheard");
    EXPECT_FALSE(log.Contains("unheard"));
    EXPECT_FALSE(pilot.Sees("@console"));
}

TEST_F(DebugTools, TheFramerateIsCountedOnlyWhenConfigured) {
    EXPECT_FALSE(Project().Add<UIFramerateCounter>(build).IsEnabled());

    build.FramerateCounter = true;
    const auto& counter = Project().Add<UIFramerateCounter>(build);
    // Twenty frames of 1/32 s make 0.625 s, enough for the counter to have published a figure.
    // 1/32 is exact in binary, so the rate is 32 without rounding.
    for (int frame = 0; frame < 20; ++frame) {
        Engine::MainLoop::Current().Step(1.0 / 32);
    }
    EXPECT_EQ(counter.property("text"), "32");
}

TEST_F(DebugTools, TheToolBoxShowsItsTextAndARaycastNamesItsControls) {
    RaycastDebugger::Check({270, 480});
    EXPECT_TRUE(log.Contains("did not hit"));

    ToolBox::Factory(Context()).Create().SetInformation("All is well");
    driver.Advance(1);
    EXPECT_TRUE(pilot.Sees("All is well"));
    // A point 20 units inside the button, converted to scene coordinates. The log gives the
    // control's name without the @ that the pilot uses to find it.
    RaycastDebugger::Check(pilot.Find("@close")->mapToScene({20, 20}));
    EXPECT_THAT(log.Lines(), testing::Contains("close"));
}

TEST_F(DebugTools, ATransitionChangesTheSceneOnlyBehindItsCurtain) {
    double curtain = 0;
    // The callback runs while the new scene is being built and notes how opaque the curtain is at
    // that moment. If the scene were never built, the value would stay 0 and the check would fail.
    runtime->Scenes().Register("MainMenu",
                               [&](Engine::Scene&) { curtain = SceneTransitionManager::Instance().Item().opacity(); });
    Await(SceneTransition::SimpleAsyncLoading(1));
    EXPECT_GT(curtain, 0.85);
    driver.Advance(1);
    EXPECT_FALSE(pilot.Sees("@curtain"));
}

// Stands in for the platform's push service. The request count is never reset, so it adds up over
// the restarts of a test.
struct FakePush final : Platform::IPushService {
    void Initialize(const QString& appId) override { startedFor = appId; }
    bool HasPermission(const QString&) const override { return granted; }
    void RequestPermission(const QString&) override { ++requests; }

    QString startedFor;
    bool granted = false;
    int requests = 0;
};

TEST_F(DebugTools, ThePushPermissionIsAskedOnceAndOnlyWhenMissing) {
    FakePush push;
    // The expected counts are running totals: permission granted, nothing asked; missing, asked
    // once; missing again after another restart, still one. The last row fails if the earlier
    // request is forgotten.
    for (const auto& [granted, requests] : {std::pair(true, 0), {false, 1}, {false, 1}}) {
        Restart();
        push.granted = granted;
        Project().Add<PushNotificationInitialization>(Engine::Config::Defaults(), push);
        driver.Step(2);
        EXPECT_EQ(push.requests, requests);
    }
    EXPECT_EQ(push.startedFor, "8f3d2e61-0b7a-4c95-9e14-7a6c5b0d2f38");
}

} // namespace
} // namespace Tests
