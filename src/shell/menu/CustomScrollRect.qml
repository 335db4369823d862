import QtQuick

// A row that snaps its current item to the middle. It takes only drags that begin sideways, and keeps those to their
// end; any other goes to the view around it.
ListView {
    property real itemWidth

    orientation: ListView.Horizontal
    flickableDirection: Flickable.HorizontalFlick
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (width - itemWidth) / 2
    preferredHighlightEnd: (width + itemWidth) / 2
    highlightMoveDuration: 280
    highlightMoveVelocity: -1
}
