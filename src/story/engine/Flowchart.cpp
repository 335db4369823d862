/*
 * Runs one scene's story graph: it gives its items unique ids, starts and stops blocks, and hands
 * messages and mode changes on to them. OnEnabled puts the flowchart in an application-wide list
 * and registers it for text substitution, and OnDisabled takes both back. A start requested
 * through SetStartBlock or ExecuteBlock must first pass MayStart, while Halt ends the whole story
 * after an error. The play-flow controller is optional: without one the mode queries answer false
 * and the setters do nothing but log.
 */
#include "story/engine/Flowchart.h"

#include "engine/async/Wait.h"
#include "engine/core/Enum.h"
#include "engine/core/FlagText.h"
#include "engine/core/Runtime.h"
#include "story/assets/StoryCatalogue.h"
#include "story/playflow/IPlayFlowController.h"

#include <unordered_set>

namespace Narrex {
namespace {

namespace Log = Engine::Log;

// Holds plain pointers in the order of enabling and owns none of them, so a flowchart must leave
// the list in OnDisabled.
struct EnabledFlowcharts {
    std::vector<Flowchart*> list;
};

/// The item id of every block, and then of every command.
void ForEachItemId(const Flowchart& flowchart, const std::function<void(int&)>& visit) {
    // Blocks come before all commands, so when a block and a command share an id, CheckItemIds
    // lets the block keep it. The visitor can change ids even through a const flowchart, because
    // the constness does not reach past the unique_ptr.
    for (const auto& block : flowchart.Blocks()) {
        visit(block->ItemId);
    }
    for (const auto& block : flowchart.Blocks()) {
        for (const auto& command : block->CommandList()) {
            visit(command->ItemId);
        }
    }
}

} // namespace

Flowchart::Flowchart(const QString& name, Engine::Container* services, IPlayFlowController* playFlow,
                     SceneStateController* sceneState)
    : SceneObject(name), _services(services), _playFlow(playFlow), _sceneState(sceneState) {}

const std::vector<Flowchart*>& Flowchart::CachedFlowcharts() {
    return Engine::AppState<EnabledFlowcharts>().list;
}

void Flowchart::Describe(Fields& fields) {
    fields.Optional("description", Description);
    fields.Optional("localizationId", LocalizationId);
    fields.Optional("layout", Layout);
}

Engine::Container& Flowchart::Services() const {
    if (!_services) {
        throw Engine::Error("The flowchart {0} belongs to no scene, so it has no services.", Name());
    }
    return *_services;
}

void Flowchart::OnEnabled() {
    Engine::AppState<EnabledFlowcharts>().list.push_back(this);
    CheckItemIds();
    StringSubstituter::RegisterHandler(*this);
    // Handlers are told last, when this flowchart is already listed, has its ids settled and takes
    // part in substitution.
    ForEachHandler([](EventHandler& handler) { handler.OnEnabled(); });
}

void Flowchart::OnFirstFrame() {
    if (_playFlow) {
        _playFlow->OnModeChanged.Subscribe(*this, [this](PlayFlowMode mode) { OnPlaybackModeChanged(mode); });
    }
    for (const auto& variable : _variables) {
        variable->OnStart();
    }
    ForEachHandler([](EventHandler& handler) { handler.OnFirstFrame(); });
}

void Flowchart::OnDisabled() {
    std::erase(Engine::AppState<EnabledFlowcharts>().list, this);
    StringSubstituter::UnregisterHandler(*this);
    for (const auto& block : _blocks) {
        block->Executor().Abandon();
    }
}

void Flowchart::ForEachHandler(const std::function<void(EventHandler&)>& visit) const {
    for (const auto& block : _blocks) {
        if (EventHandler* handler = block->GetEventHandler()) {
            visit(*handler);
        }
    }
}

// One more than the highest id in use, or 0 when there is none. An unassigned item counts as -1 +
// 1 = 0 and so raises nothing: ids 4, 9 and -1 give 10.
int Flowchart::NextItemId() const {
    int next = 0;
    ForEachItemId(*this, [&](int id) { next = std::max(next, id + 1); });
    return next;
}

// The first holder of an id keeps it; later holders and items without one get new ids. With a
// block 3 and commands 3, -1 and 7, counting starts at 8, so the commands become 8, 9 and 7. New
// ids need no entry in the set, since they lie above every id that was there before.
void Flowchart::CheckItemIds() {
    // A save point of 0 means a block's beginning, so no command may be given that.
    int next = std::max(NextItemId(), 1);
    std::unordered_set<int> seen;
    ForEachItemId(*this, [&](int& id) {
        if (id == UnassignedId || !seen.insert(id).second) {
            id = next++;
        }
    });
}

bool Flowchart::Revert() const {
    return _playFlow && _playFlow->IsReversing();
}

// Compares the mode itself with Backward, whereas Revert relays the controller's own IsReversing.
bool Flowchart::IsSteppingBack() const {
    return _playFlow && _playFlow->CurrentMode() == PlayFlowMode::Backward;
}

bool Flowchart::IsFastMode() const {
    return _playFlow && _playFlow->IsFastMode();
}

void Flowchart::LogSet(const char* property, bool value) const {
    Log::Info("[Flowchart.{0} SET] Value: {1}, Controller: {2}", property, Engine::FlagText(value),
              Engine::FlagText(_playFlow != nullptr));
}

void Flowchart::SetRevert(bool revert) {
    LogSet("Revert", revert);
    if (_playFlow) {
        // False always leads to ManualForward, whatever mode was set before the step back.
        _playFlow->SetMode(revert ? PlayFlowMode::Backward : PlayFlowMode::ManualForward);
    }
}

void Flowchart::SetOneStepBackBlocked(bool blocked) {
    LogSet("IsOneStepBackBlocked", blocked);
    if (_playFlow) {
        _playFlow->SetOneStepBackBlocked(blocked);
    }
}

void Flowchart::SetRewindBlocked(bool blocked) {
    LogSet("IsRewindBlocked", blocked);
    if (_playFlow) {
        _playFlow->SetRewindBlocked(blocked);
    }
}

void Flowchart::OnPlaybackModeChanged(PlayFlowMode mode) {
    if (mode != PlayFlowMode::Backward) {
        return;
    }
    // The check for empty is also a precondition of the line that picks the maximum, which is
    // undefined for an empty range.
    if (const auto executing = GetExecutingBlocks(); !executing.empty()) {
        const auto lastEntry = [](Block* block) { return block->Executor().LastEntry(); };
        // Of several running blocks only the one with the greatest LastEntry is walked back. If
        // the entries were 12, 40 and 7, that would be the second block, and the others are left
        // alone.
        std::ranges::max(executing, {}, lastEntry)->StartWaitForSayCommand();
        return;
    }
    // With nothing to step back in, the mode returns, but only when every listener has heard of this change.
    Engine::After(*this, 0, [this] {
        // Both conditions are tested when the callback runs, as the mode may have changed or a
        // block may have started since. A block running in any enabled flowchart is enough to keep
        // the mode.
        if (IsSteppingBack() && std::ranges::none_of(CachedFlowcharts(), &Flowchart::HasExecutingBlocks)) {
            SetRevert(false);
        }
    });
}

// The block and number are stored even if MayStart then refuses, so GetStartBlock reports the last
// request and not the last successful start.
void Flowchart::SetStartBlock(Block* block, int commandNumber) {
    _startBlock = block;
    _startCommandNumber = commandNumber;
    if (MayStart(block)) {
        block->Executor().Resume(block->IndexOfSavePoint(commandNumber));
    }
}

// When a name is used twice, the first block keeps it for lookups. The second is still owned,
// listed in Blocks() and given an id, but FindBlock does not return it. Each block has its own
// allocation, so the returned reference stays valid while the vector grows.
Block& Flowchart::CreateBlock(const QString& name) {
    Block& block = *_blocks.emplace_back(std::make_unique<Block>(*this, name));
    if (!HasBlock(name)) {
        _blocksByName.insert(name, &block);
    }
    return block;
}

// The tests depend on their order: the null test must come before those that read the block.
bool Flowchart::MayStart(const Block* block) const {
    if (!block) {
        Log::Error("Block must not be null");
    } else if (&block->GetFlowchart() != this) {
        Log::Error("Block must belong to the same gameobject as this Flowchart");
    } else if (block->IsExecuting()) {
        Log::Warning("{0} cannot be called/executed, it is already running.", block->BlockName);
    } else {
        return true;
    }
    return false;
}

bool Flowchart::ExecuteBlock(Block* block, int commandIndex, Engine::Action onComplete) {
    // If MayStart refuses, the block is not touched and onComplete is dropped without being
    // called.
    return MayStart(block) && block->Execute(commandIndex, std::move(onComplete));
}

Block* Flowchart::FindBlockOrComplain(const QString& name) const {
    Block* block = FindBlock(name);
    if (!block) {
        Log::Error("Block {0} does not exist", name);
    }
    return block;
}

// An unknown name logs one error. A block that MayStart refuses logs twice: first the reason, then
// the warning with the name.
void Flowchart::ExecuteBlock(const QString& name) {
    if (Block* block = FindBlockOrComplain(name); block && !ExecuteBlock(block)) {
        Log::Warning("Block {0} failed to execute", name);
    }
}

bool Flowchart::ExecuteIfHasBlock(const QString& name) {
    if (HasBlock(name)) {
        ExecuteBlock(name);
    }
    // Tells whether the block exists, not whether it started: for a block that is already running
    // the result is still true.
    return HasBlock(name);
}

void Flowchart::StopBlock(const QString& name) {
    if (Block* block = FindBlockOrComplain(name)) {
        block->Stop();
    }
}

void Flowchart::StopAllBlocks() {
    for (const auto& block : _blocks) {
        block->Stop();
    }
}

void Flowchart::Halt(const Block& block, const Command* command, const QString& problem) {
    // The flag is set before anything is stopped, so a further failure while blocks stop or
    // listeners run returns here at once. Only the first problem is logged and raised.
    if (std::exchange(_halted, true)) {
        return;
    }
    const auto* catalogue = Story.Find<StoryCatalogue>();
    // Catalogue and command may both be absent; the line then shows ? for the story, and 0 and
    // none for the command.
    Log::Error("[Flowchart] Story {0}, episode {1}: {2}, command {3} ({4}): {5}",
               catalogue ? Engine::NameOf(catalogue->storyID) : QString("?"), Name(), block.BlockName,
               command ? command->ItemId : 0, command ? command->Info.CommandName : "none", problem);
    // Stopping comes before the event, so listeners hear of the halt after every block has been
    // told to stop.
    StopAllBlocks();
    OnHalted.Raise(block, command);
}

std::vector<Block*> Flowchart::GetExecutingBlocks() const {
    std::vector<Block*> executing;
    for (const auto& block : _blocks) {
        if (block->IsExecuting()) {
            executing.push_back(block.get());
        }
    }
    return executing;
}

void Flowchart::SendNarrexMessage(const QString& message) {
    ForEachHandler([&](EventHandler& handler) { handler.OnMessage(message); });
}

void Flowchart::BroadcastNarrexMessage(const QString& message) {
    // Walks a copy, because a handler may enable or disable a flowchart and so change the list
    // during the loop.
    for (Flowchart* flowchart : std::vector(CachedFlowcharts())) {
        flowchart->SendNarrexMessage(message);
    }
}

// The two parts are independent, and commands are reset before variables. Neither part calls Stop
// on a running block.
void Flowchart::Reset(bool resetCommands, bool resetVariables) {
    if (resetCommands) {
        for (const auto& block : _blocks) {
            std::ranges::for_each(block->CommandList(), &Command::OnReset);
        }
    }
    if (resetVariables) {
        std::ranges::for_each(_variables, &Variable::OnReset);
    }
}

} // namespace Narrex
