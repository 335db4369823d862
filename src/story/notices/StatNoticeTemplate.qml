import QtQuick
import Quillmere.Story
import Quillmere.Ui

Rectangle {
    id: notice

    required property Notice self

    objectName: "notice"
    x: parent ? (parent.width - width) / 2 : 0
    width: row.width + 40
    height: Math.max(56, row.height + 16)
    radius: 28
    color: Style.faded(Style.ink, 0.86)
    border.color: Style.faded(Style.accent, 0.6)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            source: notice.self.icon
            sourceSize.width: Math.ceil(width * Display.pixelScale)
        }

        RichLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 290)
            text: notice.self.note
            color: Style.textOnArt
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: notice.self.statCounter
            font: Style.bodyBold
            color: text.startsWith("-") ? "#f08a80" : Style.accentLight
        }
    }
}
