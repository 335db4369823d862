/*
 * Defines the story commands that change the scenery and registers them with the story format.
 * SetBackground and SetCutScene look up their template first; without one they log an error and
 * continue, otherwise they hide the speakers and change the picture behind a fade. SetBackground
 * gives its continuation to the fade, while SetCutScene gives it to the cut scene and so waits for
 * the reader. FlashBackEffect, going forward, leaves the screen covered for a later command to
 * clear.
 */
#include "story/assets/StoryDB.h"
#include "story/camera/CameraCommand.h"
#include "story/engine/Flowchart.h"
#include "story/format/StageFormat.h"
#include "story/format/StoryFormat.h"
#include "story/journal/SceneStateController.h"
#include "story/scenery/BackgroundAnimation.h"
#include "story/scenery/CutSceneView.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Narrex {
namespace {

/// Changes the picture behind a fade.
class SceneryCommand : public CameraCommand {
protected:
    void Describe(Fields& fields) override {
        fields.Optional("duration", _duration, "Of each half of the fade.");
        fields.Optional("fadeColor", _fadeColor);
        fields.Optional("targetCamera", _targetCamera);
    }

    static void CheckTemplate(StoryReader& reader, std::string_view kind, const QString& name) {
        // An empty name passes here; the summary reports that case.
        if (!name.isEmpty() && !reader.Story().IsDeclared(kind, name)) {
            reader.Problem("there is no {0} \"{1}\": add it to story.json or correct the name", kind, name);
        }
    }

    // Continues after logging, so that a missing template does not hold up the block. The caller
    // must return straight after it.
    void SkipForWantOf(const char* what) {
        Engine::Log::Error("[Block: {0}; Command: {1}] Error: No {2} selected", ParentBlock->BlockName, CommandIndex,
                           what);
        Continue();
    }

    static QString Summary(const QString& name) { return name.isEmpty() ? "Error: No background selected" : name; }

    double _duration = 0.35;
    QColor _fadeColor = Qt::black;
};

class SetBackground final : public SceneryCommand {
    void Describe(Fields& fields) override {
        fields.Required("background", _background, "Its name in story.json.");
        fields.Optional("targetView", _targetView, "By default the narrator's.");
        SceneryCommand::Describe(fields);
    }

    void Check(StoryReader& reader) override { CheckTemplate(reader, "background", _background); }
    QString GetSummary() const override { return Summary(_background); }

    void OnEnter() override {
        if (!Service<StoryDB>().GetBackgroundAssets(_background)) {
            return SkipForWantOf("background");
        }
        BehindFade(_fadeColor, _duration, [this] { Change(); }, Continuation());
    }

    void Change() {
        Service<ISpeakerAnimator>().DisableAll();
        // This comes before the view is read, because a new background moves AUTHOR. Taking the
        // pose first would aim the camera by the previous background's view.
        Service<SceneStateController>().ApplyBackground(ItemId, _background);
        View& view = _targetView.Get() ? *_targetView.Get() : Service<Background>().AUTHOR;
        SetActiveView(&view);
        // With a duration of 0 the camera jumps, which the fade hides.
        Cameras().PanToPosition(TargetCamera(), CameraPose::Of(view), 0);
    }

    QString _background;
    ViewRef _targetView;
};

class SetCutScene final : public SceneryCommand {
    void Describe(Fields& fields) override {
        fields.Required("cutScene", _cutScene, "Its name in story.json.");
        SceneryCommand::Describe(fields);
    }

    void Check(StoryReader& reader) override { CheckTemplate(reader, "cut scene", _cutScene); }
    QString GetSummary() const override { return Summary(_cutScene); }

    void OnEnter() override {
        const CutSceneTemplate* cutScene = Service<StoryDB>().GetCutScene(_cutScene);
        if (!cutScene) {
            return SkipForWantOf("cut scene");
        }
        // The fade gets no continuation, because Show passes it to the cut scene; giving it to
        // both would continue the command twice. The template is captured by pointer, so it must
        // stay in place until the fade reaches Show.
        BehindFade(_fadeColor, _duration, [this, cutScene] { Show(*cutScene); }, {});
    }

    void Show(const CutSceneTemplate& cutScene) {
        Service<ISpeakerAnimator>().DisableAll();
        _view = &Service<Background>().SetCutScene(cutScene, Continuation());
    }

    void OnExit() override { OnStopExecuting(); }
    void OnStopExecuting() override {
        // The pointer is null until Show has run and again once the view is deleted, so leaving
        // the command at those times destroys nothing.
        if (_view) {
            _view->Destroy();
        }
    }

    QString _cutScene;
    QPointer<CutSceneView> _view;
};

class FlashBackEffect final : public SceneryCommand {
    void Describe(Fields& fields) override {
        fields.Optional("ShowFlashBack", _showFlashBack, "Whether the colour goes or comes back.");
        SceneryCommand::Describe(fields);
    }

    void OnEnter() override {
        if (IsReversing()) {
            // Going back, no later command will clear the screen.
            return BehindFade(_fadeColor, _duration, [this] { Grade(_saturationBefore); }, Continuation());
        }
        _enteredForward = true;
        // Kept for both ways back: entering again in reverse, and leaving during the fade. Without
        // a camera it is 0, the value that also ends a flashback.
        _saturationBefore = TargetCamera() ? TargetCamera()->Saturation() : 0;
        Cameras().SetScreenFadeTexture(_fadeColor);
        // The colour changes only in the fade's callback, when the cover hides the jump.
        Cameras().Fade(1, _duration, WhileExecuting().Bound([this] {
            Grade(_showFlashBack ? -100 : 0);
            Continue();
        }));
    }

    /// For a step back that is taken during the fade.
    void OnExit() override {
        // The exchange must stand first, so that each exit clears the flag, a forward one
        // included. Otherwise the flag would still be set when a later reversed entry exits, and
        // the restoring would run a second time.
        if (std::exchange(_enteredForward, false) && IsReversing()) {
            Cameras().Fade(0, _duration);
            Grade(_saturationBefore);
        }
    }

    void Grade(double saturation) const {
        if (Engine::Camera* camera = TargetCamera()) {
            camera->SetSaturation(saturation);
        }
    }

    bool _showFlashBack = true;
    double _saturationBefore = 0;
    bool _enteredForward = false;
};

class SetBackgroundAnimInteger final : public Command {
    void Describe(Fields& fields) override {
        fields.Optional("animator", _animator);
        fields.Optional("value", _value);
    }

    void OnEnter() override {
        // Without an animator the command only continues.
        if (const BackgroundAnimation* animator = _animator.Get()) {
            animator->SetAnimationState(_value.Value());
        }
        Continue();
    }

    SceneRef<BackgroundAnimation, "background animation"> _animator;
    IntegerData _value;
};

} // namespace

void AddSceneryCommands(StoryFormat& format) {
    format.AddCommand<SetBackground>("Scripting", "SetBackground", "Changes the background behind a fade.");
    format.AddCommand<SetCutScene>("Scripting", "SetCutScene", "Shows an illustration until the reader dismisses it.");
    format.AddCommand<FlashBackEffect>(
        "Custom", "FlashBackEffect",
        "Covers the screen and takes the colour away or brings it back. Follow it with SetBackground or FadeScreen.");
    format.AddCommand<SetBackgroundAnimInteger>("Animation", "SetBackgroundAnimInteger",
                                                "Sets the state of the background's animation.");
}

} // namespace Narrex
