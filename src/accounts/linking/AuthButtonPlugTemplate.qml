import QtQuick
import Quillmere.Accounts
import Quillmere.Ui

TextButton {
    id: _authButton

    required property AuthButtonPlug self

    objectName: "authPlug"
    width: parent ? parent.width : 0
    kind: TextButton.Secondary
    iconName: "offline"
    text: qsTr("Auth.Button.Plug")
    onClicked: self.OnButtonClicked()
}
