/*
 * Sets the visibility of a list of items from one flag.
 */
#include "ui/utilities/ToggleObject.h"

namespace Ui {

void ToggleObject::ToggleObjects(bool isOn) {
    const bool changed = std::exchange(_isOn, isOn) != isOn;
    for (QQuickItem* object : objects) {
        // Applied even when the state is unchanged, as componentComplete passes the present one.
        if (object) {
            object->setVisible(isOn != isReverse);
        }
    }
    if (changed) {
        Q_EMIT isOnChanged();
    }
}

} // namespace Ui
