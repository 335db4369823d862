import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

Item {
    id: screen

    required property LoadingScreen self

    anchors.fill: parent

    ArtImage {
        anchors.fill: parent
        source: screen.self.picture
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 360
        gradient: Gradient {
            GradientStop { position: 0; color: Style.faded(Style.ink, 0) }
            GradientStop { position: 1; color: Style.faded(Style.ink, 0.9) }
        }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        width: Math.min(parent.width - 96, 480)
        spacing: 10

        TextLabel {
            width: parent.width
            bottomPadding: 10
            text: screen.self.ui.tip
            font { family: Style.serif; pixelSize: 24; italic: true }
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            width: parent.width
            height: percentage.height

            TextLabel {
                id: percentage

                text: screen.self.ui.percentage
                font: Style.captionBold
                color: Style.accentLight
            }
        }

        TextFollowFill {
            width: parent.width
            overArt: true
            fillAmount: screen.self.ui.progress
            follower: percentage
        }

        // Placed by its full text, so that the words stand still while the dots come and go.
        AnimateDotsText {
            id: status

            x: Math.round((parent.width - fullText.width) / 2)
            source: screen.self.ui.status
            font: Style.caption
            color: Style.textOnArt

            TextMetrics {
                id: fullText

                font: status.font
                text: status.source.replace(/<\/?DOTS>/g, "")
            }
        }
    }
}
