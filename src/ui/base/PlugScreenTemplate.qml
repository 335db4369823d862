import QtQuick

MouseArea {
    anchors.fill: parent
    objectName: "plug"
}
