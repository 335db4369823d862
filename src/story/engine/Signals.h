#pragma once

#include "engine/async/Event.h"

namespace Narrex {

class Block;
class Command;
class MenuDialog;

/// What the blocks of every flowchart are doing, for tools such as the debugger. Reached through Engine::AppState.
struct BlockSignals {
    /// Raised before the run enters its first command.
    Engine::Event<Block&> OnBlockStart;
    Engine::Event<Block&> OnBlockEnd;
    /// With the command's index and the number of commands.
    Engine::Event<Block&, Command&, int, int> OnCommandExecute;

    void DoBlockStart(Block& block) const { OnBlockStart.Raise(block); }
    void DoBlockEnd(Block& block) const { OnBlockEnd.Raise(block); }
    void DoCommandExecute(Block& block, Command& command, int commandIndex, int maxCommandIndex) const {
        OnCommandExecute.Raise(block, command, commandIndex, maxCommandIndex);
    }
};

/// Reached through Engine::AppState.
struct MenuSignals {
    Engine::Event<MenuDialog&> OnMenuStart;
    Engine::Event<MenuDialog&> OnMenuEnd;

    void DoMenuStart(MenuDialog& menu) const { OnMenuStart.Raise(menu); }
    void DoMenuEnd(MenuDialog& menu) const { OnMenuEnd.Raise(menu); }
};

} // namespace Narrex
