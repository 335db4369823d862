#pragma once

#include "engine/async/Owner.h"
#include "engine/core/Enum.h"

namespace Ui {

enum class Axis { Horizontal, Vertical };

constexpr auto EnumNames(Axis) {
    return std::array{"Horizontal", "Vertical"};
}

/// The arrow keys and W, A, S, D as two numbers from -1 to 1. Right and up are positive.
class InputAxes {
public:
    InputAxes();

    static InputAxes& Current();

    static int Raw(Axis axis);
    /// Glides towards the raw value, in a third of a second.
    double Smoothed(Axis axis) const { return _smoothed[static_cast<std::size_t>(axis)]; }

private:
    std::array<double, 2> _smoothed{};
    Engine::Owner _owner;
};

} // namespace Ui
