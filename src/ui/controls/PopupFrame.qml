import QtQuick
import Quillmere.Ui

// A pop-up: a backdrop that blocks taps, and a card with a title and a close control. Its children stand in a column
// (give them `width: parent.width`), which scrolls when it is too tall.
Item {
    id: popup

    default property alias content: scroll.content
    property string title
    // Shown in a medallion on the card's upper edge.
    property string iconName
    property bool closable: true
    // While it is set no control answers, and taps still do not reach what is behind.
    property bool busy: false
    property real cardWidth: 468
    property alias spacing: scroll.spacing

    signal closeRequested

    anchors.fill: parent

    data: [
        Blocker {},

        Panel {
            id: card

            readonly property real bodyTop: heading.visible ? heading.y + heading.height + 18
                                                            : popup.iconName || popup.closable ? 56 : 34

            enabled: !popup.busy
            anchors.centerIn: parent
            width: Math.min(popup.cardWidth, popup.width - 32)
            height: Math.min(bodyTop + scroll.contentHeight + 28, popup.height - 96)
            radius: 26
            border.color: Style.faded(Style.accent, 0.7)

            NumberAnimation on scale { from: 0.92; to: 1; duration: Style.smooth; easing.type: Easing.OutBack }

            Rectangle {
                anchors { fill: parent; margins: 7 }
                radius: 20
                color: "transparent"
                border.color: Style.faded(Style.accent, 0.22)
            }

            Rectangle {
                visible: popup.iconName !== ""
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 72
                height: 72
                radius: 36
                color: Style.surfaceRaised
                border { width: 2; color: Style.accent }

                Icon {
                    anchors.centerIn: parent
                    name: popup.iconName
                    size: 38
                    color: Style.accentText
                }
            }

            Column {
                id: heading
                visible: popup.title !== ""
                y: popup.iconName ? 48 : 26
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - (popup.closable ? 124 : 56)
                spacing: 6

                TextLabel {
                    width: parent.width
                    text: popup.title
                    font: Style.title
                    lineHeight: 0.9
                    horizontalAlignment: Text.AlignHCenter
                }

                Ornament {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }

            ScrollColumn {
                id: scroll
                anchors { fill: parent; topMargin: card.bodyTop; bottomMargin: 28; leftMargin: 12; rightMargin: 12 }
                sideMargin: 18
            }

            IconButton {
                objectName: "close"
                visible: popup.closable
                anchors { top: parent.top; right: parent.right; margins: 12 }
                kind: TextButton.Quiet
                iconName: "close"
                iconColor: Style.textMuted
                onClicked: popup.closeRequested()
            }
        },

        NumberAnimation {
            target: popup
            property: "opacity"
            from: 0
            to: 1
            duration: Style.smooth
            easing.type: Easing.OutCubic
            running: true
        }
    ]
}
