#pragma once

#include "engine/async/Owner.h"
#include "story/format/FieldKinds.h"

namespace Narrex {

/// What starts a block by itself. It describes its fields as a command does, and hears of its flowchart's life.
class EventHandler {
public:
    EventHandler() = default;
    virtual ~EventHandler() = default;
    Q_DISABLE_COPY_MOVE(EventHandler)

    Block* ParentBlock = nullptr;

    virtual void Describe(Fields&) {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnMessage(const QString&) {}

    /// False unless this is its block's handler, the flowchart is enabled and the block was idle.
    bool ExecuteBlock();

protected:
    Flowchart& GetFlowchart() const;
    /// Owns the handler's waits and subscriptions.
    Engine::Owner& WhileEnabled() const;
};

} // namespace Narrex
