import QtQuick

// A picture that drifts sideways without end, by a tenth of its width each second at speed 1.
Item {
    id: band

    property url source
    property real scrollSpeed: 1
    // In widths of the picture.
    property real offset

    clip: true

    Row {
        x: (Math.floor(band.offset) - band.offset) * band.width

        Image { source: band.source; width: band.width; height: band.height }
        Image { source: band.source; width: band.width; height: band.height }
    }

    NumberAnimation on offset {
        from: 0
        to: Math.sign(band.scrollSpeed)
        duration: 10000 / Math.max(Math.abs(band.scrollSpeed), 0.001)
        loops: Animation.Infinite
        running: band.visible && band.scrollSpeed !== 0
    }
}
