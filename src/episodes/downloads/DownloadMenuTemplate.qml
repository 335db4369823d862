pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

PopupFrame {
    id: popup

    required property DownloadMenu self

    title: qsTr("DownloadMenu.Title")
    iconName: "download"
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        bottomPadding: 6
        text: qsTr("DownloadMenu.Hint")
        font: Style.caption
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: popup.self.titles

        EpisodeDownloadItem {
            required property int index
            required property string modelData

            objectName: `episode${index}`
            width: parent.width
            text: modelData
            onToggled: popup.self.Select(index, checked)
        }
    }

    TextButton {
        objectName: "downloadSelected"
        width: parent.width
        iconName: "download"
        text: qsTr("DownloadMenu.Download")
        onClicked: popup.self.DownloadSelected()
    }
}
