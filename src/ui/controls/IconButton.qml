import QtQuick
import Quillmere.Ui

// A round button with an icon. Its kinds are TextButton's.
TapArea {
    id: button

    property string iconName
    property int kind: TextButton.Secondary
    property real size: Style.touchSize
    property color iconColor: kind === TextButton.Primary ? Style.textOnAccent
                            : kind === TextButton.Glass ? Style.textOnArt
                            : kind === TextButton.Danger ? Style.danger : Style.text
    // A dot that says something is waiting.
    property bool marked: false

    implicitWidth: size
    implicitHeight: size
    pressedScale: 0.9
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        visible: button.kind !== TextButton.Quiet
        radius: height / 2
        color: button.kind === TextButton.Primary ? Style.accent
             : button.kind === TextButton.Glass ? Style.glass : Style.surfaceRaised
        border.color: button.kind === TextButton.Primary ? Style.accentLight
                    : button.hovered ? Style.accent
                    : button.kind === TextButton.Glass ? Style.glassOutline : Style.outline
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        size: 2 * Math.round(button.size / 4)
        color: button.iconColor
    }

    Rectangle {
        visible: button.marked
        anchors { top: parent.top; right: parent.right }
        width: 15
        height: 15
        radius: 7.5
        color: Style.accent
        border { width: 2; color: Style.ink }
    }
}
