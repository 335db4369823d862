import QtQuick
import Quillmere.Ui

// One balance in a pill, which reads on pictures and on surfaces alike.
Rectangle {
    id: counter

    property string iconName
    property string amount
    property string note

    implicitWidth: row.width + 22
    implicitHeight: 44
    radius: height / 2
    color: Style.faded(Style.ink, 0.8)
    border.color: Style.glassOutline

    Row {
        id: row

        x: 7
        height: parent.height
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: counter.iconName
            size: 30
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: counter.amount
            font: Style.bodyBold
            color: Style.textOnArt
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: counter.note
            font { family: Style.sans; pixelSize: 15 }
            color: Style.faded(Style.textOnArt, 0.75)
        }
    }
}
