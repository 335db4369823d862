import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

// Without a close control: the one way on is to the menu.
PopupFrame {
    id: popup

    required property FinalUI self

    title: qsTr("Ending.Title")
    iconName: "quill"
    closable: false

    TextLabel {
        width: parent.width
        bottomPadding: 6
        text: qsTr("Ending.Hint")
        font: Style.caption
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        objectName: "lines"
        width: parent.width
        spacing: 10
    }

    TextButton {
        objectName: "toMenu"
        width: parent.width
        text: qsTr("Ending.ToMenu")
        onClicked: popup.self.LoadMenu()
    }
}
