import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

PopupFrame {
    required property DropdownReboot self

    title: qsTr("Restart.From")
    iconName: "book"
    onCloseRequested: self.Close()

    Column {
        objectName: "rows"
        width: parent.width
        spacing: 10
    }
}
