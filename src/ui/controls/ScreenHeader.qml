import QtQuick
import Quillmere.Ui

// A screen's top bar: the way back, the title, and its children in a row on the right.
Item {
    id: header

    default property alias actions: actionRow.data
    property string title
    property bool overArt: false

    signal backRequested

    implicitHeight: 96

    data: [
        IconButton {
            id: back
            objectName: "back"
            x: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            kind: header.overArt ? TextButton.Glass : TextButton.Secondary
            iconName: "back"
            onClicked: header.backRequested()
        },

        TextLabel {
            anchors { left: back.right; right: actionRow.left; margins: 16; verticalCenter: parent.verticalCenter }
            text: header.title
            font: Style.title
            color: header.overArt ? Style.textOnArt : Style.text
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            elide: Text.ElideRight
        },

        Row {
            id: actionRow
            anchors { right: parent.right; rightMargin: Style.margin; verticalCenter: parent.verticalCenter }
            spacing: 10
        }
    ]
}
