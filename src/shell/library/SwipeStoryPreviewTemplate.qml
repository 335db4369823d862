pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Column {
    id: carousel

    required property SwipeStoryPreview self
    readonly property StorySummary current: self.current

    width: parent.width

    CustomScrollRect {
        id: row
        objectName: "carousel"
        width: parent.width
        height: 536
        itemWidth: 372
        cacheBuffer: 0
        model: carousel.self.posters
        onCurrentIndexChanged: if (moving) carousel.self.GetPosterIndex(currentIndex)
        onMovementEnded: carousel.self.GetPosterIndex(currentIndex)
        Component.onCompleted: positionViewAtIndex(0, ListView.SnapPosition)

        delegate: TapArea {
            id: slide

            required property int index
            required property StorySummary modelData
            // 0 in the middle of the row, 1 a poster or more away from it.
            readonly property real aside: Math.min(Math.abs(x + width / 2 - row.contentX - row.width / 2) / width, 1)

            objectName: "slide_" + modelData.code
            width: row.itemWidth
            height: row.height
            pressedScale: 1
            onClicked: ListView.isCurrentItem ? carousel.self.OpenPreview() : carousel.turnTo(index)

            FramedCover {
                anchors.fill: parent
                scale: 1 - 0.1 * slide.aside
                opacity: 1 - 0.25 * slide.aside
                story: slide.modelData
                highlighted: slide.aside < 0.5

                StoryTitle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
                    // A title cut by the window's edge would only be clutter.
                    opacity: row.width > 3 * row.itemWidth ? 1 : 1 - slide.aside
                    visible: slide.modelData.informative
                    story: slide.modelData
                    titleSize: 38
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: carousel.self.posters

            TapArea {
                id: dot

                required property int index
                required property StorySummary modelData
                readonly property bool current: index === carousel.self.currentIndex

                objectName: "page_" + modelData.code
                width: 44
                height: 44
                onClicked: carousel.turnTo(index)

                Rectangle {
                    anchors.centerIn: parent
                    width: dot.current ? 11 : 7
                    height: width
                    rotation: 45
                    antialiasing: true
                    color: dot.current ? Style.accent : Style.faded(Style.textMuted, 0.5)
                }
            }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 468
        spacing: 8
        enabled: carousel.current.informative
        opacity: enabled ? 1 : 0

        TextLabel {
            width: parent.width
            height: 74
            text: qsTr(carousel.current.code + "Description")
            font: Qt.font({ family: Style.sans, pixelSize: 18 })
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 15
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            IconButton {
                objectName: "swipeWardrobe"
                anchors.verticalCenter: parent.verticalCenter
                visible: carousel.current.canRestart
                size: 56
                iconName: "hanger"
                onClicked: carousel.self.OpenWardrobe()
            }

            IconButton {
                objectName: "swipeRestart"
                anchors.verticalCenter: parent.verticalCenter
                visible: carousel.current.canRestart
                size: 56
                iconName: "restart"
                onClicked: carousel.self.OpenRestart()
            }

            PlayButton {
                objectName: "open"
                width: carousel.current.canRestart ? 270 : carousel.current.canInform ? row.itemWidth - 66 : row.itemWidth
                story: carousel.current
                onClicked: carousel.self.OpenPreview()
            }

            IconButton {
                objectName: "swipeInfo"
                anchors.verticalCenter: parent.verticalCenter
                visible: carousel.current.canInform
                size: 56
                iconName: "info"
                onClicked: carousel.self.OpenInformation()
            }
        }
    }

    function turnTo(index: int) {
        row.currentIndex = index;
        self.GetPosterIndex(index);
    }
}
