/*
 * Takes the story from a running block to a full screen and back, each time behind a fade.
 * HandOverTo opens the screen under cover and stops the block; ReturnToStory closes it under white
 * and starts the next block at the end of that frame.
 */
#include "story/camera/ScreenCommand.h"

#include "engine/async/EndOfFrame.h"
#include "story/engine/Block.h"
#include "story/engine/NarrexManager.h"
#include "story/saves/SaveHandlers.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Narrex {
namespace {

constexpr double ReturnSeconds = 0.75;

Engine::Task<> StartBlock(Engine::Action close, Block* targetBlock) {
    co_await Engine::EndOfFrame();
    // Closed first, since closing clears the flags of a window that the block may open.
    close();
    if (targetBlock) {
        targetBlock->StartExecution();
    } else {
        Engine::Log::Error("The screen has no block to go on with.");
    }
}

} // namespace

void ScreenCommand::DescribeFade(Fields& fields) {
    fields.Optional("duration", _duration, "Seconds of each half of the opening fade.");
    fields.Optional("fadeColor", _fadeColor);
}

void ScreenCommand::HandOverTo(Engine::Action open) {
    SetSavePoint(*this);
    Service<ISpeakerAnimator>().DisableAll();
    // Bound to the execution of this command, so a block that has already moved on is not stopped
    // by a late fade.
    BehindFade(_fadeColor, _duration, std::move(open), WhileExecuting().Bound([this] { StopParentBlock(); }));
}

void ReturnToStory(Engine::Owner& screen, Engine::Action close, Block* targetBlock) {
    CameraManager& cameras = NarrexManager::Instance()->GetCameraManager();
    const auto leave = screen.Bound([&screen, close, targetBlock] { screen.Start(StartBlock(close, targetBlock)); });
    cameras.SetScreenFadeTexture(Qt::white);
    cameras.Fade(1, ReturnSeconds, [&cameras, leave] {
        // Clearing is started outside the bound action, so the screen does not stay white if its
        // owner has ended and `leave` does nothing.
        cameras.Fade(0, ReturnSeconds);
        leave();
    });
}

} // namespace Narrex
