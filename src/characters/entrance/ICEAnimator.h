#pragma once

#include "characters/entrance/ICEAnimData.h"
#include "engine/scene/SceneObject.h"
#include "story/speakers/ISpeakerAnimator.h"

#include <map>

namespace Characters {

/// The pace of the transitions.
struct ICEAnimation {
    enum class State { HIDE, NO_ANIM, SHOW, HIDE_SHOW };

    double timerIn;
    double timerOut;
    /// The pause before a line whose speaker does not move.
    double timerStay;
    /// Whether the camera follows the speakers, and one may enter while another leaves.
    bool staged;
};

/// Decides from who spoke last how a speaker enters: the hero and the others stand on opposite sides, the camera leans
/// towards whoever speaks, and the narrator clears the stage.
class ICEAnimator : public Engine::SceneObject, public Narrex::ISpeakerAnimator {
public:
    void Show(Narrex::Character& character, Engine::Action characterDraw, Engine::Action onComplete,
              bool isFastMode) override;
    void HideLast() override;
    void HideLast(Engine::Action onComplete) override;
    void DisableAll() override;
    void Clear() override;

private:
    /// The end of the last pan would otherwise wake a transition among destroyed portraits.
    void OnDestroyed() override;

    Engine::Task<> Invoke(Narrex::Character* speaker, Engine::Action draw, ICEAnimation pace);
    Engine::Task<> Stay(Narrex::Character* speaker, Engine::Action draw, ICEAnimation pace);
    Engine::Future<> PanTo(std::optional<float> x) const;
    Engine::Future<> Enter(Narrex::Character& speaker, const Engine::Action& draw, double seconds);
    Engine::Future<> Leave(double seconds);
    std::optional<float> CameraTarget(const Narrex::Character& speaker, ICEAnimation::State state) const;
    ICEAnimData& DataOf(Narrex::Character& character);
    /// For a character that the story has destroyed.
    void Forget(Narrex::Character* character);

    void Begin(Engine::Task<> transition, Engine::Action onComplete);
    Engine::Task<> Run(Engine::Task<> transition);
    /// Ends the running transition where it is, and tells whoever waits for it.
    void Interrupt();

    std::map<Narrex::Character*, ICEAnimData> _dialogData;
    Narrex::Character* _lastCharacter = nullptr;
    /// Whom the latest transition brings on.
    Narrex::Character* _nextCharacter = nullptr;
    Engine::Action _onComplete;
    Engine::Owner _transition;
};

} // namespace Characters
