import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

PopupFrame {
    id: popup

    required property TextEnter self

    title: qsTr("SaveSlot.Rename")
    iconName: "edit"
    onCloseRequested: self.Close()
    Component.onCompleted: field.forceActiveFocus()

    InputField {
        id: field

        objectName: "slotName"
        width: parent.width
        maximumLength: popup.self.maxLength
        placeholderText: popup.self.placeholder
        onAccepted: popup.self.Submit(text)
    }

    TextButton {
        objectName: "saveName"
        width: parent.width
        text: qsTr("SaveSlot.Save")
        onClicked: popup.self.Submit(field.text)
    }
}
