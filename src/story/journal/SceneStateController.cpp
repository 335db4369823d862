#include "story/journal/SceneStateController.h"

#include "story/playflow/IPlayFlowController.h"

namespace Narrex {

void SceneStateController::ApplyBackground(int commandId, const QString& backgroundId) {
    Change(commandId, CurrentBackground, backgroundId, &ISceneEffects::SetBackground);
}

void SceneStateController::ApplyMusic(int commandId, const QString& musicId) {
    Change(commandId, CurrentMusic, musicId, &ISceneEffects::SetMusic);
}

void SceneStateController::ApplyTemporaryCharacterOutfit(int commandId, Engine::Action apply, Engine::Action revert) {
    Pass(commandId, std::move(apply), std::move(revert));
}

void SceneStateController::Change(int commandId, QString& current, const QString& id, Setter set) {
    const auto changeTo = [this, &current, set](const QString& wanted) {
        return [this, &current, set, wanted] {
            if (_scene && !wanted.isEmpty()) {
                (_scene->*set)(wanted);
            }
            current = wanted;
        };
    };
    Pass(commandId, changeTo(id), changeTo(current));
}

void SceneStateController::Pass(int commandId, Engine::Action apply, Engine::Action revert) {
    if (_playFlow.IsReversing()) {
        Journal.StepBack(commandId);
    } else {
        Journal.ApplyEffect(commandId, std::move(apply), std::move(revert));
    }
}

} // namespace Narrex
