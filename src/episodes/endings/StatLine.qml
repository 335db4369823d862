import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

// A line of the end screen: icon, name and value. Its children stand after the value.
Panel {
    id: line

    required property VariablePref stat
    default property alias extras: tail.data

    width: parent.width
    height: 72
    radius: Style.controlRadius
    color: Style.surfaceRaised

    NumberAnimation on opacity { from: 0; to: 1; duration: Style.smooth }
    NumberAnimation on scale { from: 0.9; to: 1; duration: Style.smooth; easing.type: Easing.OutBack }

    children: [
        Image {
            id: icon

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            sourceSize.width: Math.ceil(width * Display.pixelScale)
            source: line.stat.icon
        },
        TextLabel {
            anchors { left: icon.right; right: tail.left; margins: Style.gap; verticalCenter: parent.verticalCenter }
            text: qsTr(line.stat.description)
        },
        Row {
            id: tail

            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            spacing: Style.gap

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: line.stat.value
                font: Style.button
                color: Style.accentText
            }
        }
    ]
}
