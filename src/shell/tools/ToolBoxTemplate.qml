import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property ToolBox self

    iconName: "info"
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        text: popup.self.information
    }
}
