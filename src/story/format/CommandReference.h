#pragma once

#include <QString>

namespace Narrex {

class StoryFormat;

/// The writer's reference, in Markdown: every command, handler, variable type and section, with its declared fields.
QString CommandReference(const StoryFormat& format);

} // namespace Narrex
