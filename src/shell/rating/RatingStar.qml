import QtQuick
import Quillmere.Ui

StarButton {
    id: star

    property bool active: false

    Icon {
        anchors.centerIn: parent
        name: star.active ? "star" : "star_outline"
        size: 54
        color: star.active || star.hovered ? Style.accent : Style.textMuted
    }
}
