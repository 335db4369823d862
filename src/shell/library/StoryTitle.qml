import QtQuick
import Quillmere.Shell
import Quillmere.Ui

// What is lettered over a large cover: the genre or the stats, the title and the episode that is next.
Column {
    id: lettering

    required property StorySummary story
    required property real titleSize

    spacing: 4

    RichLabel {
        width: parent.width
        visible: text !== ""
        text: lettering.story.genre.trim().replace(/ <sprite/g, "\u2002 <sprite")
        sprites: lettering.story.sprites
        font: lettering.story.canRestart ? Style.bodyBold : Style.overline
        color: Style.accentLight
        horizontalAlignment: Text.AlignHCenter
    }

    Image {
        id: drawnTitle
        visible: status === Image.Ready
        width: parent.width
        height: 2.2 * lettering.titleSize
        source: lettering.story.titleImage
        fillMode: Image.PreserveAspectFit
    }

    TextLabel {
        visible: !drawnTitle.visible
        width: parent.width
        text: qsTr(lettering.story.code + "Name")
        font: Qt.font({ family: Style.serif, pixelSize: lettering.titleSize, weight: Font.DemiBold })
        lineHeight: 0.78
        bottomPadding: 8
        color: Style.textOnArt
        horizontalAlignment: Text.AlignHCenter
    }

    TextLabel {
        width: parent.width
        visible: text !== ""
        text: lettering.story.episode
        font: Style.caption
        color: Style.faded(Style.textOnArt, 0.85)
        horizontalAlignment: Text.AlignHCenter
    }
}
