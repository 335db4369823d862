#pragma once

namespace Narrex {

class StoryFormat;

/// Adds the variable types, the event handlers, and the flow and variable commands.
void AddEngineFormat(StoryFormat& format);

} // namespace Narrex
