import QtQuick
import Quillmere.Ui

TapArea {
    id: star

    property bool active: false

    implicitWidth: 68
    implicitHeight: 68
    pressedScale: 0.85

    Icon {
        anchors.centerIn: parent
        name: star.active ? "star" : "star_outline"
        size: 54
        color: star.active || star.hovered ? Style.accent : Style.textMuted
    }
}
