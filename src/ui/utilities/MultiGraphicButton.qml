import QtQuick
import Quillmere.Engine
import Quillmere.Ui

// A button that also colours one more item by its state. A rich text takes only the colour's alpha, and at once.
TapArea {
    id: button

    property Item additionalGraphics
    property color normalColor: "#ffffff"
    property color highlightedColor: "#f5f5f5"
    property color pressedColor: "#c8c8c8"
    property color selectedColor: "#f5f5f5"
    property color disabledColor: "#80c8c8c8"
    property real fadeDuration: 0.1

    readonly property bool alphaOnly: additionalGraphics instanceof RichText
    property color stateColor: !enabled ? disabledColor : down ? pressedColor
                             : activeFocus ? selectedColor : hovered ? highlightedColor : normalColor

    Behavior on stateColor {
        enabled: !button.alphaOnly

        ColorAnimation { duration: button.fadeDuration * 1000 }
    }

    Binding {
        target: button.additionalGraphics
        property: button.alphaOnly ? "opacity" : "color"
        value: button.alphaOnly ? button.stateColor.a : button.stateColor
    }
}
