/*
 * Holds a block's commands in running order and finds them by label, by saved id or by what the
 * run did last. Adding a command clears the ready flag, and the executor calls SetExecutionInfo
 * before a run when the flag is not set. Running and its state are left to _executor.
 */
#include "story/engine/Block.h"

#include "story/engine/Flowchart.h"
#include "story/engine/Label.h"
#include "story/journal/SceneStateController.h"

namespace Narrex {

void Block::Describe(Fields& fields) {
    fields.Optional("description", Description);
    fields.Optional("nodeRect", Layout.nodeRect);
    fields.Optional("tint", Layout.tint);
}

Command& Block::AddCommand(std::unique_ptr<Command> command) {
    command->ParentBlock = this;
    // The count is read before the command is added, so it is the index that the command is about
    // to get.
    command->CommandIndex = CommandCount();
    if (dynamic_cast<const Label*>(command.get())) {
        _labelIndexes.push_back(command->CommandIndex);
    }
    _executionInfoSet = false;
    // The list holds pointers, so this reference stays good when the list grows.
    return *_commandList.emplace_back(std::move(command));
}

void Block::SetExecutionInfo() {
    UpdateIndentLevels();
    _executionInfoSet = true;
}

void Block::UpdateIndentLevels() {
    int indent = 0;
    for (const auto& command : _commandList) {
        // Closing comes before opening, so a command that does both stands level with the one that
        // opened: open, plain, both, plain, close gives 0, 1, 0, 1, 0. A close too many leaves the
        // indent at 0.
        if (command->CloseBlock() && indent > 0) {
            --indent;
        }
        command->IndentLevel = indent;
        if (command->OpenBlock()) {
            ++indent;
        }
    }
}

EventHandler& Block::SetEventHandler(std::unique_ptr<EventHandler> handler) {
    handler->ParentBlock = this;
    // An earlier handler is destroyed here, and references to it end with it.
    _eventHandler = std::move(handler);
    return *_eventHandler;
}

int Block::GetLabelIndex(const QString& labelKey, Qt::CaseSensitivity sensitivity) const {
    const auto found = std::ranges::find_if(_labelIndexes, [&](int index) {
        // The cast holds because AddCommand lists only the indexes of Label commands.
        return static_cast<const Label&>(CommandAt(index)).Key().compare(labelKey, sensitivity) == 0;
    });
    return labelKey.isEmpty() || found == _labelIndexes.end() ? -1 : *found;
}

int Block::IndexOfSavePoint(int itemId) const {
    if (itemId <= 0) {
        return 0;
    }
    const auto found = std::ranges::find(_commandList, itemId, [](const auto& command) { return command->ItemId; });
    // A matching id wins over the number's use as an index. With five commands and no match, 3
    // gives index 3 and 12 gives 0.
    return found != _commandList.end() ? (*found)->CommandIndex : itemId < CommandCount() ? itemId : 0;
}

std::vector<Block*> Block::GetConnectedBlocks() const {
    std::vector<Block*> blocks;
    for (const auto& command : _commandList) {
        command->GetConnectedBlocks(blocks);
    }
    // Repeats are kept, in the order of the commands.
    return blocks;
}

bool Block::Execute(int commandIndex, Engine::Action onComplete) {
    return _executor.Execute(commandIndex, std::move(onComplete));
}

void Block::RecordBranch(BranchRecord record) const {
    if (SceneStateController* scene = _flowchart.SceneState()) {
        scene->ApplyEffectForBranch(*this, std::move(record));
    }
}

Command* Block::GetPreviousActiveCommand() const {
    const int index = PreviousActiveCommandIndex();
    return index < 0 ? nullptr : &CommandAt(index);
}

const std::type_info* Block::GetPreviousActiveCommandType() const {
    const Command* command = GetPreviousActiveCommand();
    // Taking typeid of the object, not of the pointer, gives the command's derived type.
    return command ? &typeid(*command) : nullptr;
}

int Block::GetPreviousActiveCommandIndent() const {
    const Command* command = GetPreviousActiveCommand();
    return command ? command->IndentLevel : -1;
}

} // namespace Narrex
