import QtQuick
import Quillmere.Story
import Quillmere.Ui

TapArea {
    id: button

    required property ForkButton self
    readonly property bool priced: self.priceText !== ""
    readonly property bool lit: down || self.selected

    objectName: "fork"
    width: parent ? parent.width : 0
    height: Math.max(58, label.height + 24)
    enabled: self.interactable
    opacity: enabled ? 1 : 0.55
    pressedScale: 0.98
    onClicked: self.Tap()

    background: Rectangle {
        radius: Style.controlRadius
        border.width: button.lit ? 3 : 1.5
        border.color: button.priced ? Style.accentLight : button.lit || button.hovered ? Style.accent : Style.outline
        gradient: Gradient {
            GradientStop { position: 0; color: button.priced ? Style.accentLight : Style.surfaceRaised }
            GradientStop { position: 1; color: button.priced ? (button.lit ? Style.accentLight : Style.accent) : Style.surface }
        }
    }

    RichLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 22
        width: (button.priced ? badge.x - 12 : parent.width - 22) - x
        text: button.self.text
        sprites: button.self.sprites
        font: button.priced ? Style.bodyBold : Style.body
        color: button.priced ? Style.textOnAccent : Style.text
    }

    Chip {
        id: badge
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        visible: button.priced
        color: Style.faded(Style.ink, 0.88)
        font: Style.bodyBold
        text: button.self.priceText.replace("<sprite", " <sprite")
        sprites: button.self.sprites
    }
}
