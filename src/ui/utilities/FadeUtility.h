#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Ui::FadeUtility {

/// Fades, each by itself, the sprites, the pictures and the single-coloured particles at and below `root`, hidden ones
/// included. The fade ends with `root`.
Engine::Tween FadeTo(double targetAlpha, Engine::SceneObject& root, double duration, Engine::Action onComplete = {});

} // namespace Ui::FadeUtility
