/*
 * Runs the part of a property command that does not depend on its type: without a variable the
 * transfer is skipped, and an Engine::Error is logged, so the story continues either way.
 */
#include "story/properties/PropertyCommand.h"

namespace Narrex {

void BaseVariableProperty::DescribeTransfer(Fields& fields) {
    fields.Optional("getOrSet", _getOrSet);
    fields.Required("inOutVar", _inOutVar, "Of the property's type.");
}

void BaseVariableProperty::ReportUnsupported() {
    Engine::Log::Info("Unsupported get or set attempted");
}

void BaseVariableProperty::OnEnter() {
    try {
        if (_inOutVar) {
            Transfer();
        }
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{0}: {1}", GetLocationIdentifier(), error.what());
    }
    Continue();
}

} // namespace Narrex
