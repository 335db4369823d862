import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property Settings self

    title: qsTr("Settings.Title")
    iconName: "settings"
    onCloseRequested: self.Close()

    ReadingToggles {
        settings: popup.self
    }

    TextButton {
        objectName: "done"
        width: parent.width
        text: qsTr("Settings.Done")
        onClicked: popup.self.Close()
    }
}
