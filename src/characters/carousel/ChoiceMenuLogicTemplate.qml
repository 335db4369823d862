import QtQuick

// The view, ChoiceMenuUI, fills it; notices lie over that.
Item {
    anchors.fill: parent

    Column {
        objectName: "choiceNotices"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        z: 1
        width: 440
    }
}
