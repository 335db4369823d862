#pragma once

#include "engine/async/Event.h"

#include <optional>
#include <unordered_map>

namespace Narrex {

class Block;

/// A change of the scene, with what undoes it. Either action may be empty.
struct EffectRecord {
    int CommandId;
    Engine::Action Apply;
    Engine::Action Revert;
    /// How often the command was passed with no other effect between. Only the first pass changed anything.
    int Passes = 1;
};

/// A leap within a block, which a walk backwards has to take in reverse.
struct BranchRecord {
    /// The command just before the one that the run went on at: a chain's End, a jump's label.
    int EndCommandIndex;
    /// Where a walk that reaches that command goes on instead of entering it.
    int ResumeIndex;
    /// Anything else there is to undo then.
    Engine::Action Revert;
};

/// What has to be undone, and which way the story came, for walking it backwards.
class EffectJournal {
public:
    /// Applies the effect and records it, unless that command's record is on top already.
    void ApplyEffect(int commandId, Engine::Action apply, Engine::Action revert);
    /// Reverts the command's effect when its record is on top.
    void StepBack(int commandId);
    /// The run leaves the command. If the reader turned round after it had made its change, in the second half of a
    /// fade say, that change is taken back.
    void EndTurn(int commandId, bool leftBackwards);

    void ApplyBranchEffect(const Block& block, BranchRecord record);
    /// Takes the block's latest leap back if that ended at `endIndex`, and gives the index to go on at. Between two
    /// leaps a run moves straight down, so the latest is the only one that a walk can meet next.
    std::optional<int> RevertLastEffect(const Block& block, int endIndex);

private:
    struct Change {
        EffectRecord record;
        bool reverted;
    };

    std::vector<EffectRecord> _stack;
    /// The latest change, until its command's turn ends.
    std::optional<Change> _openChange;
    std::unordered_map<const Block*, std::vector<BranchRecord>> _branchHistory;
};

/// Adds to a history that an endless loop would otherwise grow for ever. No reader steps back as far as is forgotten.
template <class Record>
void Remember(std::vector<Record>& history, Record record) {
    constexpr std::size_t Kept = 100'000;
    if (history.size() == 2 * Kept) {
        history.erase(history.begin(), history.begin() + Kept);
    }
    history.push_back(std::move(record));
}

} // namespace Narrex
