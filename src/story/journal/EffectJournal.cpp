/*
 * Keeps what walking a story backwards needs: one stack of command effects for the whole journal,
 * and a separate list of leaps for each block. A change stays open until EndTurn is called for the
 * same command, which flips it if the run left in the other direction. Undoing looks at the newest
 * record alone, so steps back have to come in the reverse order of the effects.
 */
#include "story/journal/EffectJournal.h"

namespace Narrex {

void EffectJournal::ApplyEffect(int commandId, Engine::Action apply, Engine::Action revert) {
    if (apply) {
        apply();
    }
    _openChange = {{commandId}, false};
    if (!_stack.empty() && _stack.back().CommandId == commandId) {
        ++_stack.back().Passes;
    } else {
        Remember(_stack, {commandId, std::move(apply), std::move(revert)});
    }
}

void EffectJournal::StepBack(int commandId) {
    if (_stack.empty() || _stack.back().CommandId != commandId) {
        return;
    }
    // A copy, because the record may be popped below while EndTurn can still need its actions.
    // With Passes at 3, two steps back count down to 1 and the third one runs Revert.
    const EffectRecord record = _stack.back();
    _openChange = {record, true};
    if (--_stack.back().Passes == 0) {
        _stack.pop_back();
        if (record.Revert) {
            record.Revert();
        }
    }
}

void EffectJournal::EndTurn(int commandId, bool leftBackwards) {
    if (!_openChange || _openChange->record.CommandId != commandId) {
        return;
    }
    if (leftBackwards && !_openChange->reverted) {
        StepBack(commandId);
    } else if (!leftBackwards && _openChange->reverted) {
        // Both actions are taken by value, so ApplyEffect can overwrite _openChange without losing
        // them.
        ApplyEffect(commandId, _openChange->record.Apply, _openChange->record.Revert);
    }
    _openChange.reset();
}

void EffectJournal::ApplyBranchEffect(const Block& block, BranchRecord record) {
    Remember(_branchHistory[&block], std::move(record));
}

std::optional<int> EffectJournal::RevertLastEffect(const Block& block, int endIndex) {
    std::vector<BranchRecord>& history = _branchHistory[&block];
    if (history.empty() || history.back().EndCommandIndex != endIndex) {
        return std::nullopt;
    }
    const BranchRecord record = std::move(history.back());
    history.pop_back();
    if (record.Revert) {
        record.Revert();
    }
    return record.ResumeIndex;
}

} // namespace Narrex
