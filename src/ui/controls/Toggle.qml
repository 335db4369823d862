import QtQuick
import Quillmere.Ui

// A switch with its label. It shows `isOn` and asks for a change; whoever owns the value makes it.
TapArea {
    id: toggle

    property bool isOn: false
    property string iconName

    signal switched(bool isOn)

    implicitWidth: label.x + label.implicitWidth + Style.gap + track.width
    implicitHeight: Math.max(Style.controlHeight, label.implicitHeight + 12)
    pressedScale: 1
    opacity: enabled ? 1 : 0.45
    onClicked: switched(!isOn)

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: toggle.iconName
        color: Style.accentText
    }

    TextLabel {
        id: label
        x: toggle.iconName ? 40 : 0
        width: track.x - x - Style.gap
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
    }

    SwithToggle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        isOn: toggle.isOn
    }
}
