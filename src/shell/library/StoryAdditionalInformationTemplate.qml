import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property StoryAdditionalInformation self

    title: qsTr(self.code + "Name")
    iconName: "book"
    cardWidth: 500
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        text: qsTr(popup.self.code + "Genre")
        font: Style.overline
        color: Style.accentText
        horizontalAlignment: Text.AlignHCenter
    }

    RichLabel {
        objectName: "information"
        width: parent.width
        text: popup.self.text.trim() || qsTr("Development")
        font: Qt.font({ family: Style.sans, pixelSize: 19 })
        sprites: popup.self.sprites
    }
}
