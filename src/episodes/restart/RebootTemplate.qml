import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

PopupFrame {
    required property Reboot self

    title: qsTr("Restart.Title")
    iconName: "restart"
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        bottomPadding: 6
        text: qsTr("Restart.Hint")
        font: Style.caption
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        objectName: "rows"
        width: parent.width
        spacing: 10
    }
}
