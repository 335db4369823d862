import QtQuick
import Quillmere.Accounts
import Quillmere.Ui

PopupFrame {
    id: session

    required property SystemBrowserAuthHandler self

    objectName: "browserSignIn"
    title: qsTr("Auth.Browser.Title")
    iconName: "globe"
    closable: false
    spacing: 22

    TextLabel {
        width: parent.width
        text: qsTr("Auth.Browser.Hint")
        horizontalAlignment: Text.AlignHCenter
    }

    TextButton {
        objectName: "cancelSignIn"
        width: parent.width
        kind: TextButton.Secondary
        text: qsTr("Сancel")
        onClicked: session.self.Cancel()
    }
}
