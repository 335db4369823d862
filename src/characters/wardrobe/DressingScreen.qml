import QtQuick
import Quillmere.Characters
import Quillmere.Ui

// The look that the wardrobe and the creation screen share.
Item {
    id: screen

    required property UIHandler handler
    property alias title: room.title
    property alias submitText: submit.text

    anchors.fill: parent

    FittingRoom {
        id: room

        picture: screen.handler.background

        Figure {
            covered: sheet.reach
            layers: screen.handler.layers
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

        enabled: !screen.handler.leaving

        Rectangle {
            width: parent.width
            height: tabs.height + 12
            radius: Style.radius
            color: Style.surfaceSunken

            Row {
                id: tabs

                objectName: "slots"
                anchors.centerIn: parent
            }
        }
        ChoiceStepper {
            text: screen.handler.choiceLabel
            position: screen.handler.position
            count: screen.handler.count
            onPrevious: screen.handler.PrevChoice()
            onNext: screen.handler.NextChoice()
        }
        TextButton {
            id: submit

            objectName: "submit"
            width: parent.width
            onClicked: screen.handler.Submit()
        }
    }
}
