/*
 * Runs one transition at a time as a coroutine: the new speaker is compared with the last one, the
 * old portrait leaves, the camera pans and the new portrait enters. Begin stores the completion
 * action and starts the task. Interrupt ends the task and fires that action, and it is reached
 * both from calls that take over and, through Run, at the natural end. Portrait data stays in a
 * map by character until the character is destroyed or the stage is cleared.
 */
#include "characters/entrance/ICEAnimator.h"

#include "engine/async/Wait.h"
#include "story/camera/CameraManager.h"
#include "story/camera/View.h"
#include "story/dialog/SayDialog.h"
#include "story/engine/NarrexManager.h"

namespace Characters {
namespace {

using Narrex::Character;
using Narrex::CharacterType;
using State = ICEAnimation::State;

constexpr ICEAnimation ICEAnimationNormal{.timerIn = 0.3, .timerOut = 0.5, .timerStay = 0.225, .staged = true};
constexpr ICEAnimation ICEAnimationSimple{.timerIn = 0.1, .timerOut = 0.1, .timerStay = 0.1, .staged = false};

constexpr double HideLastSeconds = 0.3;
constexpr double OverlapDelay = 0.2;
constexpr double PanSeconds = 0.25;
constexpr float PanDistance = 0.4F;

bool StandsOnASide(CharacterType type) {
    return type == CharacterType::MAIN || type == CharacterType::NPS;
}

// Compares types, not characters: one NPS after another gives NO_ANIM, and Stay then swaps the
// portraits. MAIN after NPS gives HIDE_SHOW, while NON after MAIN gives SHOW.
State CheckAnim(const Character* last, const Character& speaker) {
    if (last && last->characterType == speaker.characterType) {
        return State::NO_ANIM;
    }
    if (!last || !StandsOnASide(last->characterType) || speaker.characterType == CharacterType::NON) {
        return State::SHOW;
    }
    return StandsOnASide(speaker.characterType) ? State::HIDE_SHOW : State::HIDE;
}

} // namespace

void ICEAnimator::Show(Character& character, Engine::Action characterDraw, Engine::Action onComplete, bool isFastMode) {
    // Makes the entry, and with it the connection to destroyed, even for a speaker without a draw
    // action. Otherwise _lastCharacter could outlive its character.
    DataOf(character);
    Interrupt();
    _nextCharacter = &character;
    Begin(Invoke(&character, std::move(characterDraw), isFastMode ? ICEAnimationSimple : ICEAnimationNormal),
          std::move(onComplete));
}

void ICEAnimator::HideLast() {
    // When the last speaker's dialog is disabled, a running transition and its completion action
    // are left alone.
    if (_lastCharacter && _lastCharacter->setSayDialog->IsEnabled()) {
        HideLast({});
    }
}

void ICEAnimator::HideLast(Engine::Action onComplete) {
    Interrupt();
    Begin(Engine::AsTask(Leave(HideLastSeconds)), std::move(onComplete));
}

void ICEAnimator::DisableAll() {
    Interrupt();
    for (auto& [character, data] : _dialogData) {
        character->setSayDialog->FadeOut();
        data.Disable();
    }
    _lastCharacter = nullptr;
}

void ICEAnimator::Clear() {
    Interrupt();
    for (const auto& [character, data] : _dialogData) {
        // DataOf connects again when it makes a new entry, so a connection left here would call
        // Forget twice.
        character->disconnect(this);
    }
    _dialogData.clear();
    _lastCharacter = _nextCharacter = nullptr;
    activeView = nullptr;
}

void ICEAnimator::OnDestroyed() {
    // With the action dropped first, the Interrupt inside Clear ends the transition without
    // telling anyone.
    _onComplete = {};
    Clear();
}

// The pointer serves only as a key, since destroyed is emitted from the QObject destructor. The
// members are reset before Interrupt, whose completion action may start another transition.
void ICEAnimator::Forget(Character* character) {
    if (character == _lastCharacter) {
        _lastCharacter = nullptr;
    }
    if (character == _nextCharacter) {
        _nextCharacter = nullptr;
        Interrupt();
    }
    _dialogData.erase(character);
}

Engine::Task<> ICEAnimator::Invoke(Character* speaker, Engine::Action draw, ICEAnimation pace) {
    const State state = CheckAnim(_lastCharacter, *speaker);
    // Settled before the first wait, while the camera and _lastCharacter still show the previous
    // speaker's state.
    const std::optional<float> cameraTarget = pace.staged ? CameraTarget(*speaker, state) : std::nullopt;
    if (state == State::NO_ANIM) {
        co_await Stay(speaker, draw, pace);
    } else {
        // Even where nobody waits for it, the last portrait leaves: it is the speaker's, not its box's, so the box's
        // fading would leave it on stage.
        const Engine::Future<> leaving = Leave(pace.timerOut);
        if (state != State::SHOW) {
            co_await leaving;
        }
        // For HIDE, or without a draw action, nobody enters, yet the speaker still becomes the
        // last one below.
        if (state != State::HIDE && draw) {
            co_await PanTo(cameraTarget);
            co_await Enter(*speaker, draw, pace.timerIn);
        }
    }
    _lastCharacter = speaker;
}

// Handles a speaker of the same type as the last. If it is another character, the staged pace
// waits 0.2 of the 0.5 seconds that the old portrait takes to leave, so the two overlap, while the
// simple pace waits for the whole exit. A portrait already on screen is only redrawn, followed by
// the pause.
Engine::Task<> ICEAnimator::Stay(Character* speaker, Engine::Action draw, ICEAnimation pace) {
    if (speaker != _lastCharacter) {
        const Engine::Future<> leaving = Leave(pace.timerOut);
        if (draw && pace.staged) {
            co_await Engine::Delay(OverlapDelay, Engine::TimeBase::Unscaled);
        } else if (draw) {
            co_await leaving;
        }
    }
    if (draw && !DataOf(*speaker).IsShown()) {
        co_await Enter(*speaker, draw, pace.timerIn);
        co_return;
    }
    if (draw) {
        draw();
    }
    co_await Engine::Delay(pace.timerStay, Engine::TimeBase::Unscaled);
}

std::optional<float> ICEAnimator::CameraTarget(const Character& speaker, State state) const {
    const float lean = speaker.characterType == CharacterType::MAIN ? -PanDistance : PanDistance;
    if (activeView) {
        return activeView->Position().x() + lean;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a view, the camera is taken to lean towards the other side already, so crossing over
    // takes twice the distance: from 1.4, the hero's turn leads to 0.6.
    return camera && state == State::HIDE_SHOW ? std::optional(camera->Position().x() + 2 * lean) : std::nullopt;
}

Engine::Future<> ICEAnimator::PanTo(std::optional<float> x) const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!x || !camera || qFuzzyIsNull(camera->Position().x() - *x)) {
        return Engine::Ready();
    }
    Narrex::CameraPose pose = Narrex::CameraPose::Of(*camera);
    pose.position.setX(*x);
    return Narrex::NarrexManager::Instance()->GetCameraManager().PanToPosition(camera, pose, PanSeconds).Ended();
}

Engine::Future<> ICEAnimator::Enter(Character& speaker, const Engine::Action& draw, double seconds) {
    // Set before the move ends, so that a transition which interrupts the entrance knows whose
    // portrait has to leave.
    _lastCharacter = &speaker;
    return DataOf(speaker).Show(seconds, draw);
}

Engine::Future<> ICEAnimator::Leave(double seconds) {
    return _lastCharacter ? DataOf(*_lastCharacter).Hide(seconds) : Engine::Ready();
}

ICEAnimData& ICEAnimator::DataOf(Character& character) {
    const auto [entry, isNew] = _dialogData.try_emplace(&character, character.setSayDialog->CharacterDialogElements);
    if (isNew) {
        connect(&character, &QObject::destroyed, this, [this, gone = &character] { Forget(gone); });
    }
    return entry->second;
}

void ICEAnimator::Begin(Engine::Task<> transition, Engine::Action onComplete) {
    // Callers interrupt first; otherwise this would overwrite a waiting action without running it.
    _onComplete = std::move(onComplete);
    _transition.Start(Run(std::move(transition)));
}

Engine::Task<> ICEAnimator::Run(Engine::Task<> transition) {
    co_await transition;
    Interrupt();
}

void ICEAnimator::Interrupt() {
    _transition.EndAll();
    // The member is emptied before the call, so the action runs once and may itself start a
    // transition with a new action.
    if (const Engine::Action onComplete = std::exchange(_onComplete, {})) {
        onComplete();
    }
}

} // namespace Characters
