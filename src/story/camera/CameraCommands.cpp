/*
 * Defines the commands that fade the screen, move or shake the camera, handle swiping and switch
 * the window mode. Most of the camera work goes to the shared CameraManager, while a shake is
 * built here as a sequence of moves. A command without the view or camera that it needs continues
 * at once, so the story does not stall. FadeScreen also remembers the screen's former cover, so
 * that stepping back can restore it.
 */
#include "engine/core/Runtime.h"
#include "story/camera/CameraCommand.h"
#include "story/engine/Flowchart.h"
#include "story/format/StageFormat.h"
#include "story/format/StoryFormat.h"
#include "story/speakers/ISpeakerAnimator.h"
#include "ui/window/GameWindow.h"

#include <QQuickWindow>

namespace Narrex {
namespace {

/// How a command covers the screen.
struct FadeLook {
    QColor color = Qt::black;
    Engine::Sprite texture;
    Engine::Ease ease = Engine::Ease::InOutQuad;

    void Describe(Fields& fields) {
        fields.Optional("fadeColor", color);
        fields.Optional("fadeTexture", texture, "A picture to fade to instead of the colour.");
        fields.Optional("fadeTweenType", ease);
    }
};

class FadeScreen final : public CameraCommand {
    void Describe(Fields& fields) override {
        fields.Optional("duration", _duration);
        fields.Optional("targetAlpha", _targetAlpha, "1 covers the screen and 0 clears it.");
        fields.Optional("waitUntilFinished", _waitUntilFinished);
        _look.Describe(fields);
    }

    void OnEnter() override {
        // Kept for OnExit, which has to know how this turn began and not only how it ends.
        _enteredForward = !IsReversing();
        if (_enteredForward) {
            // Recorded on the way forward only. On a step back the screen already shows this
            // command's result, which would overwrite the value to return to. From a clear screen
            // with a target of 1, forward fades to 1 and back fades to 0.
            _alphaBefore = Cameras().FadeAlpha();
        }
        Cameras().SetScreenFadeTexture(_look.color, _look.texture);
        // A step back must not leave the earlier line behind a covered screen.
        Cameras().Fade(_enteredForward ? _targetAlpha : _alphaBefore, _duration, Continuation(_waitUntilFinished),
                       _look.ease);
    }

    /// Nor must a step back that is taken during the fade.
    void OnExit() override {
        // The exchange clears the flag on each exit, so the next turn starts fresh. A turn that
        // was entered in reverse has started its fade back in OnEnter and does not start another
        // here.
        if (std::exchange(_enteredForward, false) && IsReversing()) {
            Cameras().Fade(_alphaBefore, _duration);
        }
    }

    double _duration = 1;
    double _targetAlpha = 1;
    bool _waitUntilFinished = true;
    FadeLook _look;
    double _alphaBefore = 0;
    bool _enteredForward = false;
};

class ViewCommand : public CameraCommand {
protected:
    void Describe(Fields& fields) override {
        fields.Optional("targetView", _targetView);
        fields.Optional("duration", _duration);
        fields.Optional("waitUntilFinished", _waitUntilFinished);
        fields.Optional("targetCamera", _targetCamera);
        fields.Optional("orthoSizeTweenType", _eases.size);
        fields.Optional("posTweenType", _eases.position);
        fields.Optional("rotTweenType", _eases.rotation);
    }

    // Shared by both view commands: stopping either one also stops what the camera manager is
    // doing.
    void OnStopExecuting() override { Cameras().Stop(); }

    ViewRef _targetView;
    double _duration = 1;
    bool _waitUntilFinished = true;
    PanEases _eases;
};

class FadeToView final : public ViewCommand {
    void Describe(Fields& fields) override {
        // Called first so that the common view fields stand before the fade's own; without it
        // targetView and the waiting flag would not be read.
        ViewCommand::Describe(fields);
        fields.Optional("fadeOut", _fadeOut, "Without it the screen is covered at once.");
        _look.Describe(fields);
    }

    void OnEnter() override {
        View* view = _targetView.Get();
        // Set before the check below, so a command without a view still clears the active one.
        SetActiveView(view);
        Service<ISpeakerAnimator>().DisableAll();
        Engine::Camera* camera = TargetCamera();
        if (!camera || !view) {
            return Continue();
        }
        Cameras().SetScreenFadeTexture(_look.color, _look.texture);
        Cameras().FadeToView(*camera, *view, _duration, _fadeOut, Continuation(_waitUntilFinished), _look.ease);
    }

    bool _fadeOut = true;
    FadeLook _look;
};

class MoveToView final : public ViewCommand {
    void OnEnter() override {
        SetActiveView(_targetView.Get());
        // The camera sets off only once the last speaker is hidden. Binding the callback to this
        // turn keeps a late answer from starting the routine after the command has ended.
        Service<ISpeakerAnimator>().HideLast(WhileExecuting().Bound([this] { StartRoutine(Move()); }));
    }

    Engine::Task<> Move() {
        Engine::Camera* camera = TargetCamera();
        if (const View* view = _targetView.Get(); camera && view) {
            const Engine::Tween pan = Cameras().PanToPosition(camera, CameraPose::Of(*view), _duration, {}, _eases);
            // Without the wait the pan goes on by itself while the story continues. A missing
            // camera or view skips the pan and leads straight to Continue below.
            if (_waitUntilFinished) {
                co_await pan.Ended();
            }
        }
        Continue();
    }
};

class ShakeCamera final : public CameraCommand {
    void Describe(Fields& fields) override {
        fields.Optional("duration", _duration);
        fields.Optional("amount", _amount, "How far, in x and y. A full-screen picture is 5 high.");
        fields.Optional("waitUntilFinished", _waitUntilFinished);
    }

    void OnEnter() override {
        // The main camera is shaken, as this command reads no "targetCamera".
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) {
            return Continue();
        }
        Shake(*camera).Play(*camera).OnComplete(Continuation(_waitUntilFinished));
    }

    /// Ever smaller jolts, each roughly against the one before, that end at rest.
    Engine::Sequence Shake(Engine::Camera& camera) const {
        constexpr int joltsPerSecond = 10;
        constexpr double mostJolts = 1000;
        Engine::Random& chance = Engine::Runtime::Current().Chance();
        // Half a second gives 5 jolts of 0.1 seconds. The lower bound of 2 leaves one jolt and the
        // return to rest even for a duration of 0, and keeps the divisions below away from zero.
        // Beyond 100 seconds the count stays at 1000 and each jolt lasts longer.
        const auto jolts = static_cast<int>(std::clamp(joltsPerSecond * _duration, 2.0, mostJolts));
        double degrees = chance.Real(0, 360);
        Engine::Sequence shake;
        for (int jolt = 1; jolt <= jolts; ++jolt) {
            // The direction turns by 90 to 270 degrees, so a jolt does not simply carry on along
            // the last one.
            degrees += 180 + chance.Real(-90, 90);
            // Five jolts have the strengths 1, 0.8, 0.6, 0.4 and 0. The last is set apart because
            // the formula would give 0.2 and leave the camera off its place.
            const double strength = jolt == jolts ? 0 : 1 - (jolt - 1.0) / jolts;
            // The two amounts scale the axes separately, so an amount of 1 and 0 shakes sideways
            // only.
            const QPointF offset(std::cos(qDegreesToRadians(degrees)) * _amount.x(),
                                 std::sin(qDegreesToRadians(degrees)) * _amount.y());
            // Both functions hold the camera by reference, and OnEnter plays the sequence on that
            // same camera.
            shake.Append(Engine::Move([&camera] { return camera.shake; }, [&camera](QPointF to) { camera.shake = to; },
                                      offset * strength, _duration / jolts));
        }
        return shake;
    }

    double _duration = 0.5;
    QPointF _amount{1, 1};
    bool _waitUntilFinished = false;
};

class StartSwipe final : public CameraCommand {
    void Describe(Fields& fields) override {
        fields.Optional("viewA", _viewA);
        fields.Optional("viewB", _viewB);
        fields.Optional("duration", _duration);
        fields.Optional("speedMultiplier", _speedMultiplier, "Has no effect: swiping does not move the camera.");
        fields.Optional("targetCamera", _targetCamera);
    }

    void OnEnter() override {
        // All three are needed, since the references below are taken without another check.
        if (!TargetCamera() || !_viewA.Get() || !_viewB.Get()) {
            return Continue();
        }
        Cameras().StartSwipePan(TargetCamera(), *_viewA.Get(), *_viewB.Get(), _duration, Continuation());
    }

    ViewRef _viewA;
    ViewRef _viewB;
    double _duration = 0.5;
    double _speedMultiplier = 1;
};

class StopSwipe final : public CameraCommand {
    void OnEnter() override {
        // Needs no view or camera of its own, because it acts on the manager that StartSwipe
        // handed the swipe to.
        Cameras().StopSwipePan();
        Continue();
    }
};

enum class FullscreenMode { Toggle, Fullscreen, Windowed };

// The names stand in the order of the enumerators; a new mode belongs at the same place in both.
constexpr auto EnumNames(FullscreenMode) {
    return std::array{"Toggle", "Fullscreen", "Windowed"};
}

// Derives from Command directly, as it changes the window and touches neither camera nor fade.
class Fullscreen final : public Command {
    void Describe(Fields& fields) override { fields.Optional("fullscreenMode", _fullscreenMode); }

    void OnEnter() override {
        QQuickWindow& window = Ui::GameWindow::Current().Window();
        // Toggle goes by the window's present state: a maximised window counts as not full screen
        // and so becomes full screen.
        const bool wanted = _fullscreenMode == FullscreenMode::Toggle ? window.visibility() != QWindow::FullScreen
                                                                      : _fullscreenMode == FullscreenMode::Fullscreen;
        // Leaving the full screen gives a normal window, even if it was maximised before.
        window.setVisibility(wanted ? QWindow::FullScreen : QWindow::Windowed);
        Continue();
    }

    FullscreenMode _fullscreenMode = FullscreenMode::Toggle;
};

} // namespace

// Lists the concrete commands only; ViewCommand and CameraCommand are bases and have no name in a
// story.
void AddCameraCommands(StoryFormat& format) {
    format.AddCommand<FadeScreen>("Camera", "FadeScreen",
                                  "Covers the screen with a colour or a picture, or clears it.");
    format.AddCommand<FadeToView>("Camera", "FadeToView", "Puts the camera at a view behind a fade.");
    format.AddCommand<MoveToView>("Camera", "MoveToView", "Hides the last speaker and moves the camera to a view.");
    format.AddCommand<ShakeCamera>("Camera", "ShakeCamera", "Shakes the camera.");
    format.AddCommand<StartSwipe>("Camera", "StartSwipe", "Brings the camera to the nearest place between two views.");
    format.AddCommand<StopSwipe>("Camera", "StopSwipe", "Ends what StartSwipe began.");
    format.AddCommand<Fullscreen>("Camera", "Fullscreen", "Switches between the full screen and a window.");
}

} // namespace Narrex
