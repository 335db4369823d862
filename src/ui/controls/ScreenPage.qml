import QtQuick
import Quillmere.Ui

// A full screen with a header. Its children lie in the room below the header, often as one ScrollColumn.
Item {
    id: page

    default property alias content: body.data
    property alias title: header.title
    property alias actions: header.actions

    signal backRequested

    anchors.fill: parent

    data: [
        PageBackground {},

        ScreenHeader {
            id: header
            width: parent.width
            onBackRequested: page.backRequested()
        },

        Item {
            id: body
            anchors { fill: parent; topMargin: header.height }
            transform: Translate {
                NumberAnimation on y { from: 24; to: 0; duration: Style.smooth; easing.type: Easing.OutCubic }
            }
        },

        NumberAnimation {
            target: page
            property: "opacity"
            from: 0
            to: 1
            duration: Style.smooth
            easing.type: Easing.OutCubic
            running: true
        }
    ]
}
