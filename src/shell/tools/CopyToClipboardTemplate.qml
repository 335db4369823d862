import QtQuick
import Quillmere.Shell
import Quillmere.Ui

TextButton {
    required property CopyToClipboard self

    objectName: "copyUid"
    width: parent.width
    iconName: "copy"
    text: qsTr("Tools.CopyUID")
    onClicked: self.Copy()
}
