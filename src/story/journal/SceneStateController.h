#pragma once

#include "story/journal/EffectJournal.h"

namespace Narrex {

class IPlayFlowController;

/// Puts a background or a piece of music in place at once, and notes it in the episode's record. An id that the story
/// lacks is logged and changes nothing.
class ISceneEffects {
public:
    virtual ~ISceneEffects() = default;
    virtual void SetBackground(const QString& backgroundId) = 0;
    virtual void SetMusic(const QString& musicId) = 0;
};

/// The story scene's front of the journal. A command makes the same call in both directions: going forward the effect
/// is applied, and while reversing it is undone.
class SceneStateController {
public:
    SceneStateController(IPlayFlowController& playFlow, ISceneEffects* scene) : _playFlow(playFlow), _scene(scene) {}

    EffectJournal Journal;
    /// An episode's start or restore sets these to what it put in place, for the first change to revert to.
    QString CurrentBackground;
    QString CurrentMusic;

    void ApplyBackground(int commandId, const QString& backgroundId);
    void ApplyMusic(int commandId, const QString& musicId);
    void ApplyTemporaryCharacterOutfit(int commandId, Engine::Action apply, Engine::Action revert);

    void ApplyEffectForBranch(const Block& block, BranchRecord record);
    std::optional<int> RevertLastEffect(const Block& block, int endIndex);

    /// These leave no record, and do nothing for an empty id.
    void SetBackground(const QString& backgroundId);
    void SetMusic(const QString& musicId);

private:
    using Setter = void (SceneStateController::*)(const QString&);

    void Change(int commandId, QString& current, const QString& id, Setter set);
    void Pass(int commandId, Engine::Action apply, Engine::Action revert);

    IPlayFlowController& _playFlow;
    ISceneEffects* _scene;
};

} // namespace Narrex
