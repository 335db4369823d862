import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

PopupFrame {
    required property SaveSlotView self

    title: qsTr("SaveSlot.Title")
    iconName: "bookmark"
    onCloseRequested: self.Close()

    Column {
        objectName: "slots"
        width: parent.width
        spacing: 8
    }
}
