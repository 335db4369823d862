import QtQuick
import Quillmere.Story
import Quillmere.Ui

PopupFrame {
    id: popup

    required property ItemUI self

    closable: false
    cardWidth: 440

    ItemShowcase {
        anchors.horizontalCenter: parent.horizontalCenter
        source: popup.self.itemSprite
    }
    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
    }
    RichLabel {
        width: parent.width
        height: implicitHeight + 8
        text: popup.self.description
        font: StoryStyle.narration
        horizontalAlignment: Text.AlignHCenter
    }
    TextButton {
        objectName: "takeItem"
        width: parent.width
        text: popup.self.buttonLabel
        onClicked: popup.self.Submit()
    }
}
