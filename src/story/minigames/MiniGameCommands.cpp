/*
 * Offers the mini-games and a few small effects as story commands. Commands with settings read
 * them through Describe, and OnEnter then does the work. Most of them call Continue themselves,
 * but two pass the story on instead: the mash bar lets its result start another block, and the
 * item pop-up gets a continuation to run later. The classes are private to this unit, and the
 * registration at the end is the way in to them.
 */
#include "story/minigames/MiniGameCommands.h"

#include "platform/device/Haptics.h"
#include "story/camera/ScreenCommand.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryFormat.h"
#include "story/minigames/ItemUI.h"
#include "story/minigames/MashBar.h"
#include "story/minigames/SecretTimerManager.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Narrex {
namespace {

// With the default settings the bar loses 10 a second and a tap gains 2, so five taps a second
// just hold it and a sixth gains ground.
class SetMashBar final : public ScreenCommand {
public:
    void Describe(Fields& fields) override {
        fields.Optional("decayRate", _decayRate,
                        "What the bar loses in a second. It runs from 0 to 100 and starts at 50.");
        fields.Optional("pressStep", _pressStep, "What one tap gains.");
        fields.Optional("isReversed", _isReversed, "Whether the bar rises by itself and has to be emptied.");
        fields.Required("successBlock", _successBlock);
        fields.Required("failureBlock", _failureBlock);
        DescribeFade(fields);
    }

private:
    void OnEnter() override {
        // A round ends by starting one of these two blocks. With either one missing, the game is
        // skipped and this block runs on.
        if (!_successBlock || !_failureBlock) {
            Engine::Log::Error("{0}: the mash bar needs a success and a failure block.", GetLocationIdentifier());
            return Continue();
        }
        // No Continue follows here, because the block that the player earns takes over from this
        // one.
        HandOverTo([this] {
            Service<MashBar::Factory>().Create(_decayRate, _pressStep, _isReversed, _successBlock, _failureBlock);
        });
    }

    double _decayRate = 10;
    double _pressStep = 2;
    bool _isReversed = false;
    Block* _successBlock = nullptr;
    Block* _failureBlock = nullptr;
};

// Sets the countdown going and continues at once, so the story is read on while the time runs.
class StartSecretTimer final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Optional("targetFlowchart", _targetFlowchart, "For editing tools.");
        fields.Required("targetBlock", _targetBlock, "The block to start when the time is up.");
        fields.Optional("callMode", _callMode, "Continue lets this block run on then; any other mode stops it.");
        fields.Optional("duration", _duration, "Seconds.");
    }

private:
    void OnEnter() override {
        if (_targetBlock) {
            // The parent block is handed over as the one that callMode stops or leaves running
            // when the time is up.
            SecretTimerManager::StartTimer(_duration, *_targetBlock, *ParentBlock, _callMode);
        } else {
            Engine::Log::Error("Target block is not set!");
        }
        Continue();
    }

    // Read from the story, but it has no part in what the command does when it runs.
    FlowchartRef _targetFlowchart;
    Block* _targetBlock = nullptr;
    CallMode _callMode = CallMode::Stop;
    double _duration = 15;
};

class StopSecretTimer final : public Command {
    void OnEnter() override {
        SecretTimerManager::StopTimer();
        Continue();
    }
};

// Waits for the reader. The pop-up receives the continuation and runs it from Submit, so OnEnter
// must not call Continue as well on that path.
class ItemCommand final : public Command {
public:
    void Describe(Fields& fields) override { fields.Required("ItemAsset", _itemAsset); }

private:
    void OnEnter() override {
        // A pop-up would halt the walk backwards until its button was tapped, so reversing passes
        // straight through.
        if (IsReversing()) {
            return Continue();
        }
        Service<ISpeakerAnimator>().DisableAll();
        Service<ItemUI::Factory>().Create(_itemAsset, Continuation());
    }

    ItemAsset _itemAsset;
};

class Vibrate final : public Command {
    void OnEnter() override {
        Service<Platform::IHaptics>().Vibrate();
        Continue();
    }
};

} // namespace

void AddMiniGameCommands(StoryFormat& format) {
    // The command's name is a string of its own, so renaming a class does not rename the command.
    format.AddCommand<SetMashBar>("Narrative", "SetMashBar",
                                  "Ends this block with a tapping game, which starts the next.");
    format.AddCommand<StartSecretTimer>("Narrative", "StartSecretTimer",
                                        "Starts a block unless it is stopped in time.");
    format.AddCommand<StopSecretTimer>("Narrative", "StopSecretTimer", "Stops the secret timer.");
    format.AddCommand<ItemCommand>("Custom", "ItemCommand", "Shows a thing that the hero receives, and waits.");
    format.AddCommand<Vibrate>("Custom", "Vibrate", "Makes the device vibrate once.");
}

} // namespace Narrex
