import QtQuick
import Quillmere.Ui

// The card of controls at the foot of a fitting screen. Its handle tucks it away, to show the whole picture.
Item {
    id: sheet

    default property alias content: column.data
    // How far up the screen the card reaches at the moment.
    readonly property real reach: anchors.bottomMargin + height - card.y

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
    width: 508
    height: column.height + 42

    data: [
        SwitchUIObject {
            id: switcher

            objectName: "panelUI"
            panel: card
            pushRect: arrow
            hideH: Qt.point(0, sheet.height - 12)
            closeH: Qt.point(0, sheet.height + 60)
        },
        Panel {
            id: card

            width: sheet.width
            height: sheet.height
            radius: 26
            border.color: Style.faded(Style.accent, 0.7)

            TapArea {
                objectName: "tuck"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 72
                onClicked: switcher.Switch()

                Panel {
                    anchors.centerIn: parent
                    width: 60
                    height: 28
                    radius: 14
                    border.color: card.border.color

                    Icon {
                        id: arrow

                        anchors.centerIn: parent
                        name: "chevron_down"
                        size: 20
                        color: Style.accentText
                    }
                }
            }
            Column {
                id: column

                x: 18
                y: 24
                width: parent.width - 2 * x
                spacing: 12
            }
        }
    ]
}
