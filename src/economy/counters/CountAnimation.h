#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Economy {

/// Counts the property `counter` of `view` from the old balance to the new one.
inline void UpdateAmount(Engine::SceneObject& view, const char* counter, int currentAmount, int previousAmount) {
    constexpr double Seconds = 0.5;
    const auto show = [&view, counter](int amount) { view.setProperty(counter, QString::number(amount)); };
    Engine::Play(view.WhileEnabled(), Engine::Move([=] { return previousAmount; }, show, currentAmount, Seconds)
                                          .Eased(Engine::Ease::Linear)
                                          .Of(&view, counter));
}

} // namespace Economy
