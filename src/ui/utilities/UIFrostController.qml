import QtQuick
import Quillmere.Ui

// A pane that frosts over, and clears for good when it is tapped.
TapArea {
    id: pane

    property real duration: 1.5
    property real maxFrost: 1
    property real minFrost: 0.1
    property real frostAmount: minFrost

    function changeTo(amount: real) {
        change.stop();
        change.to = amount;
        change.start();
    }

    pressedScale: 1
    onClicked: {
        enabled = false;
        changeTo(minFrost);
    }
    Component.onCompleted: changeTo(maxFrost)

    background: Rectangle {
        opacity: pane.frostAmount
        gradient: Gradient {
            GradientStop { position: 0; color: "#fae9f3fb" }
            GradientStop { position: 0.5; color: "#e6c9dcee" }
            GradientStop { position: 1; color: "#fae9f3fb" }
        }
    }

    NumberAnimation {
        id: change
        target: pane
        property: "frostAmount"
        duration: pane.duration * 1000
    }
}
