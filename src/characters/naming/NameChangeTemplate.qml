import QtQuick
import Quillmere.Characters
import Quillmere.Ui

Item {
    id: screen

    required property NameChange self

    anchors.fill: parent

    Blocker {
        color: Style.faded(Style.ink, 0.55)
    }
    Figure {
        layers: screen.self.layers
    }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.margin }
        width: 492
        height: column.height + 52
        radius: 26
        border.color: Style.faded(Style.accent, 0.7)
        enabled: !screen.self.named

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 56
            spacing: Style.gap

            TextLabel {
                width: parent.width
                text: qsTr("Naming.Title")
                font: Style.title
                horizontalAlignment: Text.AlignHCenter
            }
            InputField {
                id: field

                objectName: "heroName"
                width: parent.width
                font: Style.bodyBold
                maximumLength: screen.self.maximumLength
                placeholderText: screen.self.proposedName
                onAccepted: screen.self.OnInputEndEdit(text)
                // Not the active focus, which is also lost when the player turns to another window.
                onFocusChanged: if (!focus) screen.self.OnInputEndEdit(text)
            }
            TextButton {
                objectName: "confirmName"
                width: parent.width
                text: qsTr("Naming.Confirm")
                onClicked: screen.self.OnInputEndEdit(field.text)
            }
        }
    }
}
