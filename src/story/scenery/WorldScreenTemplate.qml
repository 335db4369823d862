import QtQuick
import Quillmere.Engine

WorldView {
    anchors.fill: parent
}
