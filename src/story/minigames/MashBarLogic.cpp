/*
 * Lets taps count only during play and keeps the value between its two ends.
 */
#include "story/minigames/MashBarLogic.h"

#include <algorithm>

namespace Narrex {

void MashBarLogic::OnButtonClicked() {
    if (IsPlaying()) {
        Push(_sliderPlus);
    }
}

void MashBarLogic::SetValue(double value) {
    // Clamping lands exactly on an end, which IsOver relies on when it compares with ==: 99 plus 2
    // gives 100.
    _value = std::clamp(value, Minimum, Maximum);
}

} // namespace Narrex
