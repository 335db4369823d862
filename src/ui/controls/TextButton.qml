import QtQuick
import Quillmere.Ui

// A button with a label, which may hold tags such as <sprite name="coin">. A screen has one Primary at most.
TapArea {
    id: button

    enum Kind { Primary, Secondary, Quiet, Danger, Glass }

    property int kind: TextButton.Primary
    property string iconName
    property bool literal: false
    property alias sprites: label.sprites

    readonly property bool primary: kind === TextButton.Primary
    readonly property color textColor: primary ? Style.textOnAccent
                                     : kind === TextButton.Quiet ? Style.accentText
                                     : kind === TextButton.Danger ? Style.danger
                                     : kind === TextButton.Glass ? Style.textOnArt : Style.text

    implicitHeight: Math.max(Style.controlHeight, label.implicitHeight + 20)
    implicitWidth: content.iconRoom + label.implicitWidth + leftPadding + rightPadding
    horizontalPadding: 22
    font: Style.button
    opacity: enabled ? 1 : 0.45

    background: Rectangle {
        visible: button.kind !== TextButton.Quiet
        radius: Style.controlRadius
        color: button.primary ? Style.accentDeep : button.kind === TextButton.Glass ? Style.glass : Style.surfaceRaised
        border.width: button.primary ? 0 : 1
        border.color: button.kind === TextButton.Danger ? Style.faded(Style.danger, 0.6)
                    : button.hovered ? Style.accent
                    : button.kind === TextButton.Glass ? Style.glassOutline : Style.outline

        Rectangle {
            visible: button.primary
            anchors { fill: parent; bottomMargin: button.down ? 1 : 3 }
            radius: Style.controlRadius
            gradient: Gradient {
                GradientStop { position: 0; color: Style.accentLight }
                GradientStop { position: 1; color: button.hovered ? Qt.lighter(Style.accent, 1.1) : Style.accent }
            }
        }
    }

    Item {
        id: content

        readonly property real iconRoom: icon.visible ? icon.size + (button.text ? 10 : 0) : 0

        anchors { fill: parent; leftMargin: button.leftPadding; rightMargin: button.rightPadding }

        Icon {
            id: icon
            x: Math.round((content.width - content.iconRoom - label.width) / 2)
            anchors.verticalCenter: label.verticalCenter
            visible: name !== ""
            name: button.iconName
            size: 24
            color: button.textColor
        }

        RichLabel {
            id: label
            x: icon.x + content.iconRoom
            y: Math.round((content.height - height) / 2) - (button.primary ? 1 : 0)
            width: Math.min(implicitWidth, button.availableWidth - content.iconRoom)
            text: button.text
            literal: button.literal
            font: button.font
            color: button.textColor
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
