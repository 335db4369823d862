import QtQuick
import Quillmere.Ui

// Above the title card and the other windows that ask for it.
Item {
    id: reminder

    objectName: "reminder"
    anchors.fill: parent
    z: 1

    Chip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        iconName: "tap"
        text: qsTr("Story.TapToContinue")

        // It draws the eye a few times and then keeps still, since it may stay for hours.
        SequentialAnimation on opacity {
            running: reminder.visible
            loops: 3
            NumberAnimation { from: 1; to: 0.45; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
