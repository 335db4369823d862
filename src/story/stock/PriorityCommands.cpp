/*
 * Four story commands share one counter, the PrioritySignals that Engine::AppState hands out, and
 * announce its changes through that object's events. Increase and decrease move the depth by 1,
 * reset takes it to 0, and count copies it into a story variable. The events are raised before the
 * new depth is stored, so a listener that reads the field still finds the old value.
 */
#include "engine/core/Runtime.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/stock/InstantCommand.h"
#include "story/stock/StockSignals.h"

namespace Narrex {
namespace {

class NarrexPriorityIncrease final : public InstantCommand {
    void Act() override {
        auto& priority = Engine::AppState<PrioritySignals>();
        // Two increases from 0 raise OnStart, OnChange(0, 1) and OnChange(1, 2), so OnStart comes
        // once.
        if (priority.depth == 0) {
            priority.OnStart.Raise();
        }
        priority.OnChange.Raise(priority.depth, priority.depth + 1);
        ++priority.depth;
    }
};

class NarrexPriorityDecrease final : public InstantCommand {
    void Act() override {
        auto& priority = Engine::AppState<PrioritySignals>();
        priority.OnChange.Raise(priority.depth, priority.depth - 1);
        // Tested before the subtraction, so 1 means that this step reaches 0 and OnEnd follows
        // OnChange(1, 0).
        if (priority.depth == 1) {
            priority.OnEnd.Raise();
        }
        --priority.depth;
    }
};

class NarrexPriorityReset final : public InstantCommand {
    void Act() override {
        // At 0 nothing is raised. From 3, listeners get one OnChange(3, 0) and one OnEnd.
        if (auto& priority = Engine::AppState<PrioritySignals>(); priority.depth != 0) {
            priority.OnChange.Raise(priority.depth, 0);
            priority.OnEnd.Raise();
            priority.depth = 0;
        }
    }
};

class NarrexPriorityCount final : public InstantCommand {
    void Describe(Fields& fields) override { fields.Required("outVar", _outVar); }

    void Act() override {
        if (_outVar) {
            _outVar->SetValue(Engine::AppState<PrioritySignals>().depth);
        }
    }

    IntegerVariable* _outVar = nullptr;
};

} // namespace

void AddPriorityCommands(StoryFormat& format) {
    constexpr auto Category = "PrioritySignals";
    format.AddCommand<NarrexPriorityIncrease>(Category, "NarrexPriorityIncrease", "Adds 1 to the priority depth.");
    format.AddCommand<NarrexPriorityDecrease>(Category, "NarrexPriorityDecrease", "Takes 1 from the priority depth.");
    format.AddCommand<NarrexPriorityReset>(Category, "NarrexPriorityReset", "Returns the priority depth to 0.");
    format.AddCommand<NarrexPriorityCount>(Category, "NarrexPriorityCount", "Reads the priority depth.");
}

} // namespace Narrex
