import QtQuick
import Quillmere.Ui

// The well behind something that is typed or picked.
Rectangle {
    property bool active: false

    radius: Style.controlRadius
    color: Style.surfaceSunken
    border.width: active ? 2 : 1
    border.color: active ? Style.accent : Style.outline
}
