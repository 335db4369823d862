import QtQuick
import Quillmere.Ui

// A centred column that scrolls when it is taller than the view. Give its children `width: parent.width`.
Flickable {
    id: scroller

    default property alias content: column.data
    // Name this item to let C++ add parts to the column.
    property alias columnName: column.objectName
    property alias spacing: column.spacing
    property real sideMargin: Style.margin
    // Room after the last child.
    property real endMargin: 0

    contentHeight: column.height + endMargin
    interactive: contentHeight > height + 1
    flickableDirection: Flickable.VerticalFlick
    clip: true

    flickableData: [
        Column {
            id: column
            x: Math.round((scroller.width - width) / 2)
            width: Math.min(scroller.width - 2 * scroller.sideMargin, Style.contentWidth)
            spacing: Style.gap
        },

        ScrollThumb {
            view: scroller
        }
    ]
}
