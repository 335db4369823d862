import QtQuick
import Quillmere.Ui

// Fills its parent, dims what is behind it and keeps every tap, drag and wheel turn from it.
MouseArea {
    id: blocker

    property color color: Style.scrim

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: blocker.color
    }
}
