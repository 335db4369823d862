#include "story/format/LoopCheck.h"

#include "story/conditions/Condition.h"
#include "story/conditions/VariableConditions.h"
#include "story/engine/Block.h"
#include "story/engine/Flowchart.h"
#include "story/engine/Label.h"
#include "story/flow/Call.h"
#include "story/flow/FlowCommands.h"
#include "story/notices/NotificationCommand.h"
#include "story/stock/InstantCommand.h"
#include "story/variables/SavedValueCommands.h"
#include "story/variables/SetVariable.h"
#include "story/variables/VariableCommands.h"

namespace Narrex {
namespace {

/// A command by its block and index. Past the last index is the block's end.
struct Place {
    const Block* block;
    int index;

    auto operator<=>(const Place&) const = default;
};

template <class... Kinds>
bool IsAny(const Command& command) {
    return (dynamic_cast<const Kinds*>(&command) || ...);
}

/// Whether the command goes on in the frame it was entered. Of any other it is assumed that it may wait.
bool GoesOnAtOnce(const Command& command) {
    return command.IsSkipped() ||
           IsAny<InstantCommand, SteeringCommand, ChainLink, Break, Call, Marker, SetVariable, NotificationCommand,
                 RandomInteger, RandomFloat, FromString, ToString, Reset, SavedValueCommand, SetSaveProfile>(command);
}

/// Where the story can go from a command that goes on at once, as the commands themselves decide it.
std::vector<Place> NextPlaces(const Command& command) {
    const Block& block = *command.ParentBlock;
    const int next = command.CommandIndex + 1;
    const auto here = [&](int index) { return Place{&block, index}; };
    const auto pastEnd = [&](const ChainLink& link) -> std::vector<Place> {
        const End* end = const_cast<ChainLink&>(link).FindMatchingEndCommand();
        return {here(end ? end->CommandIndex + 1 : block.CommandCount())};
    };
    if (command.IsSkipped()) {
        return {here(next)};
    }
    if (const auto* jump = dynamic_cast<const Jump*>(&command)) {
        if (jump->TargetLabel().reference) {
            return {}; // Unknown until it runs.
        }
        const int label = block.GetLabelIndex(jump->TargetLabel().Value(), Qt::CaseSensitive);
        return {here(label >= 0 ? label + 1 : next)};
    }
    if (const auto* call = dynamic_cast<const Call*>(&command)) {
        const Block* target = call->Target();
        if (target == &block) {
            return {here(0)};
        }
        std::vector<Place> places;
        if (target) {
            places.push_back({target, call->StartIndexIn(*target)});
        }
        // A call that is waited for goes on only when its block ends, which may be after a wait.
        if (call->Mode() == CallMode::Continue || (!target && call->Mode() == CallMode::WaitUntilFinished)) {
            places.push_back(here(next));
        }
        return places;
    }
    if (IsAny<Stop, StopFlowchart, Quit>(command)) {
        return {};
    }
    if (const auto* loopBreak = dynamic_cast<const Break*>(&command)) {
        const End* end = loopBreak->FindLoopEnd();
        return {here(end ? end->CommandIndex + 1 : next)};
    }
    if (const auto* end = dynamic_cast<const End*>(&command)) {
        const Condition* opener = const_cast<End*>(end)->FindMatchingIfCommand();
        const bool loops = opener && opener->IsLooping() && opener->Enabled && !dynamic_cast<const LoopRange*>(opener);
        return {here(loops ? opener->CommandIndex : next)};
    }
    if (const auto* test = dynamic_cast<const Condition*>(&command)) {
        if (test->IsLooping()) {
            std::vector<Place> places = pastEnd(*test);
            places.push_back(here(next));
            return places;
        }
        const int nextLink = const_cast<Condition*>(test)->FindLastCommandInCurrentBranch() + 1;
        std::vector<Place> places{here(next)};
        if (nextLink < block.CommandCount()) {
            const bool isTest = dynamic_cast<const Condition*>(&block.CommandAt(nextLink));
            places.push_back(here(isTest ? nextLink : nextLink + 1));
        }
        if (test->IsElseIf()) {
            std::ranges::copy(pastEnd(*test), std::back_inserter(places));
        }
        return places;
    }
    if (const auto* otherwise = dynamic_cast<const Else*>(&command)) {
        return pastEnd(*otherwise);
    }
    return {here(next)};
}

const Command* CommandAt(Place place) {
    return place.index >= 0 && place.index < place.block->CommandCount() ? &place.block->CommandAt(place.index)
                                                                         : nullptr;
}

} // namespace

void CheckLoops(const Flowchart& flowchart, StoryReader& reader) {
    enum class Visit { Open, Done };
    std::map<Place, Visit> visits;
    for (const auto& block : flowchart.Blocks()) {
        block->UpdateIndentLevels();
    }
    for (const auto& block : flowchart.Blocks()) {
        for (int index = 0; index < block->CommandCount(); ++index) {
            if (visits.contains({block.get(), index})) {
                continue;
            }
            // Depth first, without recursion: an episode may hold a very long chain of commands.
            struct Step {
                Place place;
                std::vector<Place> next;
                std::size_t taken = 0;
            };
            std::vector<Step> path;
            const auto enter = [&](Place place) {
                const Command* command = CommandAt(place);
                if (!command || !GoesOnAtOnce(*command)) {
                    visits[place] = Visit::Done;
                    return;
                }
                visits[place] = Visit::Open;
                path.push_back({place, NextPlaces(*command)});
            };
            enter({block.get(), index});
            while (!path.empty()) {
                Step& step = path.back();
                if (step.taken == step.next.size()) {
                    visits[step.place] = Visit::Done;
                    path.pop_back();
                    continue;
                }
                const Place next = step.next[step.taken++];
                if (const auto seen = visits.find(next); seen == visits.end()) {
                    enter(next);
                } else if (seen->second == Visit::Open) {
                    const Command& closing = *CommandAt(step.place);
                    reader.SetPlace(closing.ParentBlock->BlockName, closing.ItemId);
                    reader.Problem("this loop can go round with no command that waits, and would hold up the game: "
                                   "add a Wait, a line or a choice to it");
                }
            }
        }
    }
    reader.SetPlace();
}

} // namespace Narrex
