import QtQuick
import Quillmere.Ui

// The button of a rating star: a star's size, and it gives a little under the finger.
TapArea {
    implicitWidth: 68
    implicitHeight: 68
    pressedScale: 0.85
}
