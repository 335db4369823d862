pragma ComponentBehavior: Bound

import QtQuick
import Quillmere.Ui

// The name of the entry on show between two arrows, over a dot for each entry.
Item {
    id: stepper

    property alias text: label.text
    property int position
    property int count

    signal previous
    signal next

    width: parent.width
    height: 60

    IconButton {
        objectName: "previous"
        anchors.verticalCenter: parent.verticalCenter
        size: 52
        iconName: "chevron_left"
        onClicked: stepper.previous()
    }
    TextLabel {
        id: label

        objectName: "choiceLabel"
        anchors { fill: parent; leftMargin: 60; rightMargin: 60; bottomMargin: 14 }
        font: Style.heading
        fontSizeMode: Text.Fit
        minimumPixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: 6
        scale: Math.min(1, label.width / Math.max(width, 1))

        Repeater {
            model: stepper.count

            Rectangle {
                required property int index

                width: index === stepper.position ? 20 : 7
                height: 7
                radius: 3.5
                color: index === stepper.position ? Style.accent : Style.faded(Style.textMuted, 0.45)
            }
        }
    }
    IconButton {
        objectName: "next"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        size: 52
        iconName: "chevron_right"
        onClicked: stepper.next()
    }
}
