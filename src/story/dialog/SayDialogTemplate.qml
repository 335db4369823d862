import QtQuick
import Quillmere.Story
import Quillmere.Ui

Item {
    id: dialog

    required property SayDialog self
    readonly property bool narrator: self.isNarrator
    readonly property color paper: narrator ? Style.ink : Style.surface

    anchors.fill: parent
    z: StoryStyle.boxLayer
    opacity: 0

    DialogSizeController {
        id: size
        canvasWidth: dialog.width
    }

    Column {
        id: column

        // It rises from its usual place as far as a long line or a menu needs.
        property real lift: Math.max(dialog.narrator ? 380 : 320, height + 72)

        x: size.x
        y: Math.round(dialog.height - lift)
        width: size.width
        spacing: 12

        Behavior on lift {
            enabled: dialog.opacity === 1
            NumberAnimation { duration: Style.quick; easing.type: Easing.OutQuad }
        }

        Rectangle {
            id: box

            width: parent.width
            height: Math.max(116, line.height + 62)
            radius: Style.radius
            color: Style.faded(dialog.paper, dialog.narrator ? 0.9 : 0.985)
            border { width: 1.5; color: dialog.narrator ? Style.glassOutline : Style.faded(Style.accent, 0.8) }

            Rectangle {
                anchors { fill: parent; margins: 6 }
                radius: box.radius - 6
                color: "transparent"
                border.color: Style.faded(Style.accent, 0.22)
            }

            RichLabel {
                id: line
                objectName: "storyText"
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: dialog.narrator ? 0 : 4 }
                x: 28
                width: parent.width - 2 * x
                text: dialog.self.storyText.text
                visibleCharacters: dialog.self.storyText.visibleCharacters
                sprites: dialog.self.sprites
                font: dialog.narrator ? StoryStyle.narration : StoryStyle.line
                color: dialog.narrator ? Style.textOnArt : Style.text
                horizontalAlignment: dialog.narrator ? Text.AlignHCenter : Text.AlignLeft
                lineHeight: dialog.narrator ? 1 : 1.06
            }

            NamePlate {
                visible: !dialog.narrator && text !== ""
                x: hero ? 24 : box.width - width - 24
                y: 18 - height
                hero: dialog.self.isHero
                text: dialog.self.characterName
            }

            Row {
                objectName: "counters"
                x: dialog.self.isHero ? box.width - width - 8 : 8
                y: -height - 8
                spacing: 8
            }
        }

        Column {
            objectName: "timerPlace"
            width: parent.width
        }

        Column {
            objectName: "forks"
            width: parent.width
            spacing: 10
        }
    }
}
