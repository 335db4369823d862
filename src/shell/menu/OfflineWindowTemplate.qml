pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property OfflineWindow self

    title: qsTr("OfflineWindow.Title")
    iconName: "offline"
    spacing: 18
    onCloseRequested: self.Close()

    Repeater {
        model: 3

        Item {
            id: step

            required property int index

            width: parent.width
            height: Math.max(number.height, explanation.height)

            Chip {
                id: number
                highlighted: true
                text: step.index + 1
            }

            TextLabel {
                id: explanation
                x: 50
                width: parent.width - x
                text: qsTr("OfflineWindow.Step" + (step.index + 1))
            }
        }
    }

    TextLabel {
        width: parent.width
        text: qsTr("OfflineWindow.Note")
        font: Style.caption
        color: Style.textMuted
    }

    TextButton {
        objectName: "understood"
        width: parent.width
        text: qsTr("OfflineWindow.Understood")
        onClicked: popup.self.Close()
    }
}
