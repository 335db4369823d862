import QtQuick
import Quillmere.Engine

// A character as large as the screen allows. The picture ends at the hips, so it stands on the screen's lower edge, or
// behind whatever covers that.
LayeredImage {
    // How much of the screen's height is hidden from below.
    property real covered: 0

    objectName: "figure"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Math.max(0, covered - 130) }
    width: height * 3 / 4
    height: Math.min(parent.height - anchors.bottomMargin - 84, 1000)
}
