import QtQuick
import Quillmere.Ui

// The track and the sliding knob of a Toggle.
Rectangle {
    id: track

    property bool isOn: false

    implicitWidth: 60
    implicitHeight: 34
    radius: 17
    color: isOn ? Style.accent : Style.surfaceSunken
    border.color: isOn ? Style.accentDeep : Style.outline

    Behavior on color {
        ColorAnimation { duration: Style.quick }
    }

    Rectangle {
        x: track.isOn ? 30 : 4
        y: 4
        width: 26
        height: 26
        radius: 13
        color: track.isOn ? Style.textOnArt : Style.textMuted

        Behavior on x {
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
    }
}
