import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Item {
    id: library

    required property CoverController self

    anchors.fill: parent

    Flickable {
        id: view
        anchors.fill: parent
        // Room at the end, so that the last descriptions clear the button that goes back up.
        contentHeight: page.height + toTop.height + 2 * toTop.anchors.margins
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: page
            width: view.width
            topPadding: 4
            spacing: 20

            Column {
                objectName: "swipeRow"
                width: parent.width
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: grid.width
                height: Style.touchSize

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Menu.AllStories")
                    font: Style.title
                }

                Row {
                    objectName: "adOffer"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                }
            }

            Grid {
                id: grid
                objectName: "posters"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 2 * Style.margin, columns * 280)
                columns: library.self.columns
                columnSpacing: Style.gap
                rowSpacing: 22
            }
        }
    }

    UpScroll {
        id: toTop
        objectName: "toTop"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        scrollView: view
    }
}
