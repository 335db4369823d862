import QtQuick
import Quillmere.Shell
import Quillmere.Ui

// A cover in its binding, with the story's sticker.
Item {
    id: cover

    required property StorySummary story
    property bool highlighted: false
    property real stickerSize: 15

    implicitHeight: Math.round(width * 13 / 9)

    CoverPicture {
        anchors { fill: parent; margins: 5 }
        detail: 512
        source: cover.story.picture
    }

    // The binding is just wide enough to round the picture's corners, which needs no shader.
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border { width: 6; color: Style.dark ? Style.ink : Style.surface }
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.color: cover.highlighted ? Style.accent : Style.outline
    }

    Chip {
        x: 16
        y: 16
        visible: text !== ""
        text: qsTr(cover.story.stickerKey).toUpperCase()
        font: Qt.font({ family: Style.sans, pixelSize: cover.stickerSize, weight: Font.Bold, letterSpacing: 0.8 })
        highlighted: cover.story.playKey === "Play"
    }
}
