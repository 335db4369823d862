/*
 * Turns a command's change into an apply and a revert action and lets the playing direction decide
 * what becomes of them. Forwards, the journal applies and records the pair; in reverse, it steps
 * back through what it has recorded. Background and music share one path, which also keeps the
 * current id up to date, whereas the direct setters touch neither the journal nor that id.
 */
#include "story/journal/SceneStateController.h"

#include "story/playflow/IPlayFlowController.h"

namespace Narrex {

void SceneStateController::ApplyBackground(int commandId, const QString& backgroundId) {
    Change(commandId, CurrentBackground, backgroundId, &SceneStateController::SetBackground);
}

void SceneStateController::ApplyMusic(int commandId, const QString& musicId) {
    Change(commandId, CurrentMusic, musicId, &SceneStateController::SetMusic);
}

void SceneStateController::ApplyTemporaryCharacterOutfit(int commandId, Engine::Action apply, Engine::Action revert) {
    Pass(commandId, std::move(apply), std::move(revert));
}

void SceneStateController::ApplyEffectForBranch(const Block& block, BranchRecord record) {
    Journal.ApplyBranchEffect(block, std::move(record));
}

std::optional<int> SceneStateController::RevertLastEffect(const Block& block, int endIndex) {
    return Journal.RevertLastEffect(block, endIndex);
}

void SceneStateController::SetBackground(const QString& backgroundId) {
    if (_scene && !backgroundId.isEmpty()) {
        _scene->SetBackground(backgroundId);
    }
}

void SceneStateController::SetMusic(const QString& musicId) {
    if (_scene && !musicId.isEmpty()) {
        _scene->SetMusic(musicId);
    }
}

void SceneStateController::Change(int commandId, QString& current, const QString& id, Setter set) {
    // Each action holds its own copy of the id but refers to this controller and its field, so the
    // controller must stay at its address while the journal keeps them.
    const auto changeTo = [this, &current, set](const QString& wanted) {
        return [this, &current, set, wanted] {
            (this->*set)(wanted);
            current = wanted;
        };
    };
    // Reading current before anything is applied fixes what the revert goes back to: on a change
    // from "hall" to "garden", apply sets "garden" and revert sets "hall".
    Pass(commandId, changeTo(id), changeTo(current));
}

void SceneStateController::Pass(int commandId, Engine::Action apply, Engine::Action revert) {
    if (_playFlow.IsReversing()) {
        // The actions passed in are dropped here, since the recorded ones are what undoes the
        // change.
        Journal.StepBack(commandId);
    } else {
        Journal.ApplyEffect(commandId, std::move(apply), std::move(revert));
    }
}

} // namespace Narrex
