/*
 * Reads the held keys as two axes and, at the start of a frame, moves the smoothed values towards
 * the raw ones.
 */
#include "ui/window/InputAxes.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "ui/window/Input.h"

namespace Ui {

InputAxes::InputAxes() {
    Engine::MainLoop::Current().OnFrameStart.Subscribe(_owner, [this] {
        constexpr double UnitsPerSecond = 3;
        const double step = UnitsPerSecond * Engine::MainLoop::Current().DeltaTime();
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            double& value = _smoothed[static_cast<std::size_t>(axis)];
            // The clamp stops the value at its target: at 60 frames per second a step is 0.05, so
            // 0 to 1 takes 20 frames.
            value += std::clamp(Raw(axis) - value, -step, step);
        }
    });
}

InputAxes& InputAxes::Current() {
    return Engine::AppState<InputAxes>();
}

int InputAxes::Raw(Axis axis) {
    const auto held = [](Qt::Key arrow, Qt::Key letter) {
        return Input::Current().IsKeyDown(arrow) || Input::Current().IsKeyDown(letter) ? 1 : 0;
    };
    // Opposite directions cancel out, while an arrow and its letter together still count as 1.
    return axis == Axis::Horizontal ? held(Qt::Key_Right, Qt::Key_D) - held(Qt::Key_Left, Qt::Key_A)
                                    : held(Qt::Key_Up, Qt::Key_W) - held(Qt::Key_Down, Qt::Key_S);
}

} // namespace Ui
