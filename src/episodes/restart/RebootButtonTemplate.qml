import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

TextButton {
    required property RebootButton self

    width: parent.width
    kind: TextButton.Secondary
    text: self.text
    onClicked: self.Click()
}
