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

#include <numeric>
#include <set>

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

/// The commands that go on at once, and where each can go: a command that may wait, or a block's end, leaves the
/// graph, so that every cycle in it is a loop that goes round within one frame.
struct Graph {
    std::vector<const Command*> commands;
    std::vector<std::vector<int>> next;
};

Graph WaitFreeGraph(const Flowchart& flowchart) {
    Graph graph;
    std::map<Place, int> nodes;
    for (const auto& block : flowchart.Blocks()) {
        for (int index = 0; index < block->CommandCount(); ++index) {
            if (const Command& command = block->CommandAt(index); GoesOnAtOnce(command)) {
                nodes[{block.get(), index}] = static_cast<int>(graph.commands.size());
                graph.commands.push_back(&command);
            }
        }
    }
    for (const Command* command : graph.commands) {
        std::vector<int>& next = graph.next.emplace_back();
        for (const Place place : NextPlaces(*command)) {
            if (const auto node = nodes.find(place); node != nodes.end()) {
                next.push_back(node->second);
            }
        }
    }
    return graph;
}

/// The strongly connected parts of the graph within `members` that hold a cycle, by Tarjan's method without
/// recursion: an episode may hold a very long chain of commands.
std::vector<std::vector<int>> Cycles(const Graph& graph, const std::vector<int>& members) {
    constexpr int Unseen = -1;
    std::map<int, int> order;
    std::map<int, int> low;
    for (const int node : members) {
        order[node] = Unseen;
    }
    std::vector<int> stack;
    std::set<int> onStack;
    std::vector<std::vector<int>> cycles;
    int counter = 0;
    for (const int root : members) {
        if (order[root] != Unseen) {
            continue;
        }
        std::vector<std::pair<int, std::size_t>> path{{root, 0}};
        order[root] = low[root] = counter++;
        stack.push_back(root);
        onStack.insert(root);
        while (!path.empty()) {
            auto& [node, taken] = path.back();
            const std::vector<int>& next = graph.next[node];
            if (taken < next.size()) {
                const int to = next[taken++];
                if (const auto seen = order.find(to); seen == order.end()) {
                    continue; // Outside the members.
                } else if (seen->second == Unseen) {
                    order[to] = low[to] = counter++;
                    stack.push_back(to);
                    onStack.insert(to);
                    path.emplace_back(to, 0);
                } else if (onStack.contains(to)) {
                    low[node] = std::min(low[node], seen->second);
                }
                continue;
            }
            const int done = node;
            path.pop_back();
            if (!path.empty()) {
                low[path.back().first] = std::min(low[path.back().first], low[done]);
            }
            if (low[done] != order[done]) {
                continue;
            }
            std::vector<int> part;
            do {
                part.push_back(stack.back());
                onStack.erase(stack.back());
                stack.pop_back();
            } while (part.back() != done);
            if (part.size() > 1 || std::ranges::count(graph.next[done], done) > 0) {
                cycles.push_back(std::move(part));
            }
        }
    }
    return cycles;
}

std::vector<const Variable*> VariablesOf(const Command& command) {
    References references;
    CollectReferences(const_cast<Command&>(command), references);
    return references.variables;
}

/// Whether a command of a loop may change what the loop's tests read: a command that names such a variable, a test
/// that changes what it tests itself (the counter of a LoopRange), or a command that changes variables it does not
/// name.
bool MayChange(const Command& command, const std::set<const Variable*>& tested) {
    if (command.IsSkipped()) {
        return false;
    }
    if (IsAny<Reset, SavedValueCommand>(command)) {
        return true;
    }
    if (dynamic_cast<const Condition*>(&command) && !dynamic_cast<const LoopRange*>(&command)) {
        return false;
    }
    return std::ranges::any_of(VariablesOf(command),
                               [&](const Variable* variable) { return tested.contains(variable); });
}

/// A place in the episode's order: block by block, command by command.
std::pair<int, int> Position(const Flowchart& flowchart, const Command& command) {
    const auto& blocks = flowchart.Blocks();
    const auto block =
        std::ranges::find_if(blocks, [&](const auto& each) { return each.get() == command.ParentBlock; });
    return {static_cast<int>(block - blocks.begin()), command.CommandIndex};
}

/// The last command of a loop that leads back to an earlier one, or to itself: where the loop closes.
const Command& ClosingCommand(const Flowchart& flowchart, const Graph& graph, const std::vector<int>& loop) {
    const std::set<int> members(loop.begin(), loop.end());
    const Command* closing = graph.commands[loop.front()];
    std::optional<std::pair<int, int>> latest;
    for (const int node : loop) {
        const auto here = Position(flowchart, *graph.commands[node]);
        for (const int to : graph.next[node]) {
            if (members.contains(to) && Position(flowchart, *graph.commands[to]) <= here &&
                (!latest || here > *latest)) {
                latest = here;
                closing = graph.commands[node];
            }
        }
    }
    return *closing;
}

} // namespace

void CheckLoops(const Flowchart& flowchart, StoryReader& reader) {
    for (const auto& block : flowchart.Blocks()) {
        block->UpdateIndentLevels();
    }
    const Graph graph = WaitFreeGraph(flowchart);
    std::vector<int> everything(graph.commands.size());
    std::iota(everything.begin(), everything.end(), 0);
    // A loop whose commands change nothing that its tests read takes the same way round for ever. Where some do, the
    // loop may end; the cycles that avoid those commands are judged again on their own.
    std::vector<std::vector<int>> loops = Cycles(graph, everything);
    while (!loops.empty()) {
        const std::vector<int> loop = std::move(loops.back());
        loops.pop_back();
        std::set<const Variable*> tested;
        for (const int node : loop) {
            if (const Command& command = *graph.commands[node];
                !command.IsSkipped() && dynamic_cast<const Condition*>(&command)) {
                std::ranges::copy(VariablesOf(command), std::inserter(tested, tested.end()));
            }
        }
        std::vector<int> steady;
        std::ranges::copy_if(loop, std::back_inserter(steady),
                             [&](int node) { return !MayChange(*graph.commands[node], tested); });
        if (steady.size() == loop.size()) {
            const Command& closing = ClosingCommand(flowchart, graph, loop);
            reader.SetPlace(closing.ParentBlock->BlockName, closing.ItemId);
            reader.Problem("this loop can go round with no command that waits, and would hold up the game: "
                           "add a Wait, a line or a choice to it");
        } else {
            std::ranges::move(Cycles(graph, steady), std::back_inserter(loops));
        }
    }
    reader.SetPlace();
}

} // namespace Narrex
