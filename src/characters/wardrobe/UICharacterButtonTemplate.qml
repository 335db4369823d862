import QtQuick
import Quillmere.Characters
import Quillmere.Ui

TapArea {
    id: tab

    required property UICharacterButton self
    readonly property var icons: ({ TYPE: "user", CLOTH: "dress", HAIR: "hair", ACCESSORY: "gem", FACE_STYLE: "face" })
    readonly property color ink: self.focused ? Style.accentText : Style.textMuted

    objectName: "slot" + self.slotName
    width: 92
    height: 70
    enabled: self.interactable
    opacity: self.interactable ? 1 : 0.45
    onClicked: self.SetActiveSlot()

    background: Panel {
        visible: tab.self.focused
        radius: Style.controlRadius
        highlighted: true
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        name: tab.self.interactable ? tab.icons[tab.self.slotName] : "lock"
        size: 28
        color: tab.ink
    }
    TextLabel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        text: qsTr("Wardrobe.Slot." + tab.self.slotName)
        font { family: Style.sans; pixelSize: 15; weight: Font.Bold }
        color: tab.ink
    }
}
