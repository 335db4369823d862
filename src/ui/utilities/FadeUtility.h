#pragma once

#include "engine/tween/Tween.h"

class QQuickItem;

namespace Ui::FadeUtility {

/// Fades, each by itself, the pictures and the single-coloured particles at and below `root`, hidden ones included.
/// The fade ends with `owner`.
Engine::Tween FadeTo(Engine::Owner& owner, double targetAlpha, QQuickItem& root, double duration,
                     Engine::Action onComplete = {});

} // namespace Ui::FadeUtility
