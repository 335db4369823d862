import QtQuick
import Quillmere.Shell
import Quillmere.Ui

ScreenPage {
    required property NotificationScreen self

    title: qsTr("Inbox.Title")
    onBackRequested: self.Close()

    ScrollColumn {
        anchors.fill: parent
        columnName: "messages"
        endMargin: Style.margin
    }
}
