import QtQuick
import Quillmere.Story
import Quillmere.Ui

Blocker {
    id: card

    required property EpisodeUI self

    component Line: RichLabel {
        visible: text !== ""
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Style.textOnArt
    }

    objectName: "titleCard"
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Style.faded(Style.ink, 0.35) }
            GradientStop { position: 0.36; color: Style.faded(Style.ink, 0.82) }
            GradientStop { position: 0.62; color: Style.faded(Style.ink, 0.82) }
            GradientStop { position: 1; color: Style.faded(Style.ink, 0.45) }
        }
    }

    Column {
        anchors.centerIn: parent
        width: 460
        spacing: 18

        TextLabel {
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (card.self.numberSeason ? card.self.numberSeason + "  ·  " : "") + card.self.numberEpisode
            font: Style.overline
            color: Style.accentLight
        }

        Line {
            text: card.self.episodeName
            font: Style.display
            lineHeight: 0.86
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Line {
            text: card.self.episodeDescription
            font: StoryStyle.narration
        }
    }
}
