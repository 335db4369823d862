import QtQuick
import Quillmere.Ui

// Rows of the settings screen on one card, under a heading.
Item {
    id: group

    default property alias content: rows.data
    property alias title: heading.text
    property alias padding: rows.topPadding

    width: parent.width
    height: card.y + card.height

    data: [
        TextLabel {
            id: heading
            x: 8
            font: Style.overline
            color: Style.accentText
        },

        Panel {
            id: card
            y: heading.height + 8
            width: group.width
            height: rows.height

            Column {
                id: rows
                x: 20
                width: card.width - 2 * x
                topPadding: 8
                bottomPadding: topPadding
            }
        }
    ]
}
