pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Ui

// Picks one of several texts. The list unfolds in place, pushing down what follows it in a column.
InputFrame {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    property bool open: false

    signal picked(int index)

    implicitWidth: 300
    implicitHeight: Style.controlHeight + (open ? list.height + 6 : 0)
    active: open

    TapArea {
        width: parent.width
        height: Style.controlHeight
        pressedScale: 1
        onClicked: dropdown.open = !dropdown.open

        TextLabel {
            anchors { left: parent.left; right: arrow.left; margins: 18; verticalCenter: parent.verticalCenter }
            text: dropdown.options[dropdown.currentIndex] ?? ""
            font: Style.bodyBold
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            name: dropdown.open ? "chevron_up" : "chevron_down"
            color: Style.accentText
        }
    }

    ScrollColumn {
        id: list
        visible: dropdown.open
        y: Style.controlHeight
        width: parent.width
        height: Math.min(contentHeight, 4.5 * Style.touchSize)
        sideMargin: 6
        spacing: 0

        Repeater {
            model: dropdown.options

            TapArea {
                id: option

                required property int index
                required property string modelData
                readonly property bool current: index === dropdown.currentIndex

                width: list.width - 2 * list.sideMargin
                pressedScale: 1
                onClicked: {
                    dropdown.open = false;
                    dropdown.picked(index);
                }

                background: Rectangle {
                    radius: 10
                    color: Style.faded(Style.accent, option.current ? 0.2 : option.hovered ? 0.08 : 0)
                }

                TextLabel {
                    anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                    text: option.modelData
                    color: option.current ? Style.accentText : Style.text
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
