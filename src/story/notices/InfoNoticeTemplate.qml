import QtQuick
import Quillmere.Story
import Quillmere.Ui

Rectangle {
    id: notice

    required property Notice self

    objectName: "notice"
    x: parent ? (parent.width - width) / 2 : 0
    width: parent ? Math.min(parent.width, label.x + label.implicitWidth + 22) : 0
    height: Math.max(56, label.height + 24)
    radius: Style.controlRadius
    color: Style.faded(Style.ink, 0.86)
    border.color: Style.faded(Style.accent, 0.6)

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        name: "sparkle"
        color: Style.accent
    }

    RichLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 56
        width: parent.width - x - 20
        text: notice.self.note
        color: Style.textOnArt
    }
}
