import QtQuick
import Quillmere.Accounts
import Quillmere.Ui

TextButton {
    id: _authButton

    required property AuthButtonHandler self

    objectName: self.key
    width: parent ? parent.width : 0
    kind: TextButton.Secondary
    text: `<sprite name="${self.key}"> ${qsTr(self.labelKey)}`
    onClicked: self.Click()
}
