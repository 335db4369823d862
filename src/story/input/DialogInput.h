#pragma once

#include "ui/base/Widget.h"

namespace Narrex {

class TapDetected;
class Writer;

/// The continue button: all of the screen that nothing else covers.
class DialogInput : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the story scene")

public:
    DialogInput(Writer& writer, TapDetected& tapDetected) : _writer(writer), _tapDetected(tapDetected) {}

    Q_INVOKABLE void SetButtonClickedFlag();
    /// Shows or hides the button.
    void SetButtonClicked(bool value) { SetActive(value); }

private:
    Writer& _writer;
    TapDetected& _tapDetected;
    double _lastClickTime = 0;
};

} // namespace Narrex
