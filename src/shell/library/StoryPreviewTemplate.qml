import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Item {
    id: preview

    required property StoryPreview self
    readonly property StorySummary story: self.story

    anchors.fill: parent

    NumberAnimation on opacity { from: 0; to: 1; duration: Style.smooth; easing.type: Easing.OutCubic }

    PageBackground {}

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        // An upright tablet is filled; only a wide window has margins.
        width: parent.width <= 0.8 * parent.height ? parent.width : Style.contentWidth
        height: parent.height

        CoverPicture {
            width: parent.width
            height: sheet.y + sheet.radius
            source: preview.story.picture
        }

        StoryTitle {
            anchors { left: parent.left; right: parent.right; bottom: sheet.top; margins: Style.margin; bottomMargin: 20 }
            story: preview.story
            titleSize: 46
        }

        ScreenHeader {
            width: parent.width
            overArt: true
            onBackRequested: preview.self.Close()

            TextButton {
                objectName: "slots"
                visible: preview.story.canChooseSlot
                height: Style.touchSize
                horizontalPadding: 16
                kind: TextButton.Glass
                // The slot's own sprite stands first in the label.
                sprites: ({ "0": "bookmark" })
                text: "<sprite=0>" + preview.story.slotNumber
                font: Style.captionBold
                onClicked: preview.self.OpenSlots()
            }
        }

        Panel {
            id: sheet
            y: parent.height - height + radius
            x: -1
            width: parent.width + 2
            height: column.height + column.y + radius + 16
            radius: 28

            Column {
                id: column
                x: Style.margin
                y: 22
                width: parent.width - 2 * x
                spacing: 18

                TextLabel {
                    width: parent.width
                    text: qsTr(preview.story.code + "Description")
                    horizontalAlignment: Text.AlignHCenter
                }

                PlayButton {
                    objectName: "play"
                    width: parent.width
                    visible: preview.story.informative
                    story: preview.story
                    onClicked: preview.self.Play()
                }

                Row {
                    id: actions

                    readonly property real share: width / 4

                    width: parent.width

                    CaptionedButton {
                        objectName: "wardrobe"
                        width: actions.share
                        enabled: preview.story.canRestart
                        iconName: "hanger"
                        text: qsTr("Preview.Wardrobe")
                        onClicked: preview.self.OpenWardrobe()
                    }

                    CaptionedButton {
                        objectName: "restart"
                        width: actions.share
                        enabled: preview.story.canRestart
                        iconName: "restart"
                        text: qsTr("Preview.Restart")
                        onClicked: preview.self.OpenRestart()
                    }

                    CaptionedButton {
                        objectName: "download"
                        width: actions.share
                        iconName: "download"
                        text: qsTr("Preview.Download")
                        onClicked: preview.self.OpenDownloads()
                    }

                    CaptionedButton {
                        objectName: "info"
                        width: actions.share
                        enabled: preview.story.canInform
                        iconName: "info"
                        text: qsTr("Preview.About")
                        onClicked: preview.self.OpenInformation()
                    }
                }
            }
        }
    }
}
