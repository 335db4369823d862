import QtQuick
import Quillmere.Ui

// Shows `source`, writing the part between <DOTS> and </DOTS> over and over.
TextLabel {
    id: label

    property string source
    property real delayPerChar: 0.1

    readonly property int start: source.indexOf("<DOTS>")
    readonly property int end: source.indexOf("</DOTS>")
    readonly property bool marked: start >= 0 && end > start
    readonly property string dots: marked ? source.slice(start + "<DOTS>".length, end) : ""
    property int shownDots: 0

    text: marked ? source.slice(0, start) + dots.slice(0, shownDots) + source.slice(end + "</DOTS>".length) : source

    // A new text is written from its first dot.
    onSourceChanged: shownDots = 0

    Timer {
        interval: label.delayPerChar * 1000
        repeat: true
        running: label.visible && label.marked
        onTriggered: label.shownDots = (label.shownDots + 1) % (label.dots.length + 1)
    }
}
