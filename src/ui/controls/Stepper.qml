import QtQuick
import Quillmere.Ui

// One value of a short list between two arrows, which are named <objectName>Previous and <objectName>Next.
Rectangle {
    id: stepper

    property string text

    signal previous
    signal next

    implicitWidth: 260
    implicitHeight: Style.touchSize
    radius: height / 2
    color: Style.surfaceSunken
    border.color: Style.outline

    IconButton {
        objectName: stepper.objectName + "Previous"
        kind: TextButton.Quiet
        iconName: "chevron_left"
        iconColor: Style.accentText
        onClicked: stepper.previous()
    }

    TextLabel {
        anchors.centerIn: parent
        text: stepper.text
        font: Style.bodyBold
    }

    IconButton {
        objectName: stepper.objectName + "Next"
        anchors.right: parent.right
        kind: TextButton.Quiet
        iconName: "chevron_right"
        iconColor: Style.accentText
        onClicked: stepper.next()
    }
}
