#pragma once

#include "engine/tween/Tween.h"
#include "ui/base/Widget.h"

namespace Ui::UIEffects {

/// Fades a widget; one that reaches 0 is switched off.
Engine::Tween SetAlpha(Widget& group, double alpha, double seconds);

/// Fades an item inside a widget's template; one that reaches 0 is hidden.
Engine::Tween SetAlpha(Engine::Owner& owner, QQuickItem& group, double alpha, double seconds);

} // namespace Ui::UIEffects
