import QtQuick
import Quillmere.Story
import Quillmere.Ui

Item {
    id: hud

    required property MenuBarCreator self

    anchors.fill: parent
    z: StoryStyle.hudLayer

    Column {
        objectName: "notices"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        width: 440
        spacing: 8

        move: Transition {
            NumberAnimation { property: "y"; duration: Style.smooth; easing.type: Easing.OutQuad }
        }
    }

    IconButton {
        id: open
        objectName: "storyMenu"
        x: StoryStyle.edge
        y: StoryStyle.edge + 4
        kind: TextButton.Glass
        iconName: "menu"
        onClicked: hud.self.OnButtonClicked()
    }

    Item {
        objectName: "menuPlace"
        x: open.x + open.width + 8
        y: StoryStyle.edge
    }
}
