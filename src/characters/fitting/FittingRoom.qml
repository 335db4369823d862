import QtQuick
import Quillmere.Ui

// The opaque backdrop of the screens on which something is tried on or picked, and their title. Its children lie
// between the two.
Item {
    id: room

    default property alias content: stage.data
    property alias picture: backdrop.source
    property alias title: heading.text
    property bool dimmed: false

    anchors.fill: parent
    clip: true

    data: [
        Blocker {
            color: "#1d2348"
        },
        ArtImage {
            id: backdrop

            // Raised, or what hangs from the ceiling would sit on the figure's head.
            anchors { fill: parent; topMargin: -parent.height / 9 }
            opacity: room.dimmed ? 0.3 : 1
        },
        Item {
            id: stage

            anchors.fill: parent
        },
        Rectangle {
            width: parent.width
            height: 124
            gradient: Gradient {
                GradientStop { position: 0; color: Style.faded(Style.ink, 0.92) }
                GradientStop { position: 0.5; color: Style.faded(Style.ink, 0.72) }
                GradientStop { position: 1; color: Style.faded(Style.ink, 0) }
            }
        },
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20

            TextLabel {
                id: heading

                anchors.horizontalCenter: parent.horizontalCenter
                font: Style.title
                color: Style.textOnArt
            }
            Ornament {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: heading.text !== ""
            }
        }
    ]
}
