import QtQuick
import Quillmere.Shell
import Quillmere.Ui

IconButton {
    id: bell

    required property NotificationUIController self

    objectName: "inbox"
    enabled: self.notificationCount > 0
    iconName: "bell"
    iconColor: enabled ? Style.accentText : Style.text
    onClicked: self.Open()

    Rectangle {
        objectName: "unread"
        visible: bell.enabled
        anchors { top: parent.top; right: parent.right; margins: -4 }
        width: Math.max(height, count.width + 12)
        height: 23
        radius: height / 2
        color: Style.accent
        border { width: 2; color: Style.page }

        TextLabel {
            id: count
            anchors.centerIn: parent
            text: bell.self.notificationCount
            font: Qt.font({ family: Style.sans, pixelSize: 14, weight: Font.Bold })
            color: Style.textOnAccent
        }
    }
}
