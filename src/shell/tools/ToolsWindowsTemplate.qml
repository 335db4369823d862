import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property ToolsWindows self

    title: qsTr("Tools.Title")
    iconName: "tools"
    spacing: 20
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        text: qsTr("Tools.Intro") + "\n" + popup.self.toolsText
        font: Qt.font({ family: Style.sans, pixelSize: 19 })
        lineHeight: 1.1
    }

    Column {
        objectName: "copyPlace"
        width: parent.width
    }
}
