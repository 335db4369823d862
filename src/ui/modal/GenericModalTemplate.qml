pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Ui

PopupFrame {
    id: modal

    required property GenericModal self

    objectName: "modal"
    title: self.title
    iconName: self.error ? "warning" : "quill"
    closable: self.buttonKeys.length === 0
    spacing: 12
    onCloseRequested: self.Close()

    RichLabel {
        width: parent.width
        height: implicitHeight + 12
        visible: text !== ""
        text: modal.self.body
        tintSprites: true
        lineHeight: 1.08
        horizontalAlignment: Text.AlignHCenter
    }

    TextLabel {
        width: parent.width
        bottomPadding: 12
        visible: text !== ""
        text: modal.self.error
        font: Style.caption
        color: Style.danger
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        id: buttons
        width: parent.width
        spacing: 12

        Repeater {
            model: modal.self.buttonKeys

            TextButton {
                required property int index
                required property string modelData

                objectName: "modalButton" + index
                width: buttons.width
                kind: index === 0 ? TextButton.Primary : TextButton.Secondary
                text: qsTr(modelData)
                onClicked: modal.self.Click(index)
            }
        }
    }
}
