import QtQuick
import Quillmere.Ui

// One episode of the download menu, with its check box.
TapArea {
    id: item

    checkable: true
    implicitHeight: 62
    pressedScale: 0.98

    Panel {
        anchors.fill: parent
        radius: Style.controlRadius
        color: Style.surfaceRaised
        highlighted: item.checked
    }

    Rectangle {
        id: box

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 8
        color: item.checked ? Style.accent : Style.surfaceSunken
        border { width: 1.5; color: item.checked ? Style.accentLight : Style.textMuted }

        Icon {
            anchors.centerIn: parent
            visible: item.checked
            name: "check"
            size: 22
            color: Style.textOnAccent
        }
    }

    TextLabel {
        anchors { left: box.right; right: parent.right; margins: Style.gap; verticalCenter: parent.verticalCenter }
        text: item.text
    }
}
