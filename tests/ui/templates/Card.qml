import QtQuick

Item {
    id: card

    required property QtObject self

    anchors.fill: parent

    Text {
        x: 100
        y: 100
        text: qsTr(card.self.objectName)

        MouseArea {
            anchors.fill: parent
            onClicked: card.self.Close()
        }
    }

    Item {
        objectName: "slot"
    }
}
