import QtQuick
import Quillmere.Ui

// An icon and a label, with its children on the right.
Item {
    id: row

    default property alias control: place.data
    property alias iconName: icon.name
    property alias text: label.text
    property real controlWidth: 230

    width: parent.width
    height: 60

    data: [
        Icon {
            id: icon
            anchors.verticalCenter: row.verticalCenter
            color: Style.accentText
        },

        TextLabel {
            id: label
            x: 40
            width: place.x - x - 8
            anchors.verticalCenter: row.verticalCenter
        },

        Row {
            id: place
            anchors { right: row.right; verticalCenter: row.verticalCenter }
            width: row.controlWidth
        }
    ]
}
