import QtQuick
import Quillmere.Accounts
import Quillmere.Ui

// A sheet over the foot of the boot picture, where it hides the progress bar.
Blocker {
    id: screen

    required property AuthScreen self

    objectName: "authScreen"
    color: "transparent"

    NumberAnimation on opacity { from: 0.1; to: 1; duration: Style.smooth }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.margin }
        width: Math.min(parent.width - 2 * Style.margin, 540)
        height: content.height + 38
        radius: 26
        border.color: Style.faded(Style.accent, 0.7)

        Column {
            id: content

            x: 28
            y: 26
            width: parent.width - 2 * x
            spacing: 8

            TextLabel {
                width: parent.width
                text: qsTr("Auth.Screen.Title")
                font: Style.title
                horizontalAlignment: Text.AlignHCenter
            }

            TextLabel {
                width: parent.width
                bottomPadding: 12
                text: qsTr("Auth.Screen.Hint")
                font: Style.caption
                color: Style.textMuted
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                id: _buttonsParent
                objectName: "providers"
                width: parent.width
                spacing: 12
            }

            TextButton {
                objectName: "skip"
                width: parent.width
                kind: TextButton.Quiet
                text: qsTr("Auth.Screen.Skip")
                onClicked: screen.self.OnPlayerSelectedAuth()
            }
        }
    }
}
