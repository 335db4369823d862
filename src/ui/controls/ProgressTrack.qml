import QtQuick
import Quillmere.Ui

// A bar that is filled to `value`, from 0 to 1.
Rectangle {
    id: track

    property real value: 0
    property color fillColor: Style.accent
    property bool overArt: false

    implicitWidth: 300
    implicitHeight: 14
    radius: height / 2
    color: overArt ? Style.glass : Style.surfaceSunken
    border.color: overArt ? Style.glassOutline : Style.outline

    Rectangle {
        visible: track.value > 0
        x: 2
        y: 2
        width: height + (track.width - track.height) * Math.min(track.value, 1)
        height: track.height - 4
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(track.fillColor, 1.25) }
            GradientStop { position: 1; color: track.fillColor }
        }
    }
}
