import QtQuick
import Quillmere.Shell
import Quillmere.Ui

TapArea {
    id: poster

    required property PosterData self
    readonly property Grid grid: parent as Grid
    readonly property bool narrow: width < 200

    objectName: "poster_" + self.story.code
    width: grid ? Math.floor((grid.width + grid.columnSpacing) / grid.columns - grid.columnSpacing) : 0
    height: description.y + description.height
    pressedScale: 0.98
    onClicked: self.OpenPreview()

    FramedCover {
        id: cover
        width: parent.width
        story: poster.self.story
        highlighted: poster.hovered
        stickerSize: poster.narrow ? 11 : 13

        TextLabel {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 20 }
            text: qsTr(cover.story.code + "Name")
            font: Qt.font({ family: Style.serif, pixelSize: poster.narrow ? 20 : 27, weight: Font.DemiBold })
            lineHeight: 0.78
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }
    }

    TextLabel {
        id: description
        x: 6
        y: cover.height + 8
        width: parent.width - 2 * x
        text: qsTr(cover.story.code + "Description")
        font: Qt.font({ family: Style.sans, pixelSize: poster.narrow ? 14 : 16 })
        color: Style.textMuted
    }
}
