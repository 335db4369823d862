#pragma once

#include "engine/async/Event.h"

namespace Ui {
class Widget;
}

/// How a fitting screen takes its leave.
namespace Characters::Finale {

/// Slides the screen's ControlSheet away.
void CloseControls(Ui::Widget& screen);
/// Showers the template's item "sparks", and runs `onStopped` when the last one has gone.
void PlaySparks(Ui::Widget& screen, Engine::Action onStopped);

} // namespace Characters::Finale
