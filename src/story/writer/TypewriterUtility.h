#pragma once

#include "engine/async/Task.h"

#include <QPointer>

namespace Narrex {

class StoryText;

namespace TypewriterUtility {

/// Shows the first three fifths of the text after one frame, and the rest at `speed` characters a second.
/// At a speed of 0 the whole text shows at once.
Engine::Task<> WriteText(QPointer<StoryText> target, QString text, double speed, std::function<bool()> shouldSkip);

} // namespace TypewriterUtility
} // namespace Narrex
