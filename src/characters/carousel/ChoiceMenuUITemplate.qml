import QtQuick
import Quillmere.Characters
import Quillmere.Story
import Quillmere.Ui

Item {
    id: view

    required property ChoiceMenuUI self
    readonly property bool showsItem: String(self.itemImage) !== ""
    readonly property bool locked: !self.interactable && !self.bundle
    readonly property string action: locked ? qsTr("Choice.Unavailable")
                                   : self.priceText ? qsTr("Choice.Buy")
                                   : self.paid && (self.submitted || !self.interactable) ? qsTr("Choice.Bought")
                                   : qsTr("Choice.Take")

    anchors.fill: parent

    FittingRoom {
        picture: view.self.background
        title: view.self.choiceType
        dimmed: view.showsItem

        RoomPreview {
            source: view.self.roomImage
        }
        Figure {
            visible: layers.length > 0
            covered: sheet.reach
            layers: view.self.figureLayers
        }
        ItemShowcase {
            anchors { centerIn: parent; verticalCenterOffset: -60 }
            visible: view.showsItem
            width: 520
            source: view.self.itemImage
        }
        Item {
            objectName: "sparks"
            anchors.centerIn: parent
            width: 400
            height: parent.height - 240
        }
    }
    ControlSheet {
        id: sheet

        enabled: !view.self.submitted

        ChoiceStepper {
            text: view.self.choiceLabel
            position: view.self.position
            count: view.self.count
            onPrevious: view.self.OnLeftButtonClicked()
            onNext: view.self.OnRightButtonClicked()
        }
        TextButton {
            objectName: "submit"
            width: parent.width
            enabled: view.self.interactable
            kind: view.self.paid ? TextButton.Primary : TextButton.Secondary
            iconName: view.locked ? "lock" : view.self.priceText ? "" : "check"
            text: view.action + (view.self.priceText ? `  <sprite name="coin"> ${view.self.priceText}` : "")
            onClicked: view.self.OnSubmitButtonClicked()
        }
    }
    Row {
        objectName: "coins"
        anchors { right: sheet.right; bottom: sheet.top; bottomMargin: 12 }
        scale: view.self.coinsShown ? 1 : 0
        visible: scale > 0

        Behavior on scale {
            NumberAnimation { duration: 100 }
        }
    }
}
