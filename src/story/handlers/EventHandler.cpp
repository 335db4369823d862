/*
 * Gives event handlers their way to the block they start and to the flowchart around it.
 */
#include "story/handlers/EventHandler.h"

#include "story/engine/Flowchart.h"

namespace Narrex {

bool EventHandler::ExecuteBlock() {
    // The order matters: GetFlowchart follows ParentBlock without a test of its own, so the null
    // check has to come first.
    return ParentBlock && ParentBlock->GetEventHandler() == this && GetFlowchart().IsEnabled() &&
           GetFlowchart().ExecuteBlock(ParentBlock);
}

Flowchart& EventHandler::GetFlowchart() const {
    return ParentBlock->GetFlowchart();
}

Engine::Owner& EventHandler::WhileEnabled() const {
    return GetFlowchart().WhileEnabled();
}

} // namespace Narrex
