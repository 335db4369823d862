import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

Panel {
    id: row

    required property SlotButton self

    width: parent.width
    height: 62
    radius: Style.controlRadius
    color: self.created ? Style.surfaceRaised : Style.surfaceSunken
    highlighted: self.active

    TapArea {
        objectName: `slot${row.self.slotIndex}`
        anchors { fill: parent; rightMargin: actions.visible ? row.width - actions.x : 0 }
        enabled: !row.self.active
        pressedScale: 0.98
        onClicked: row.self.OnSetActiveClicked()

        Icon {
            id: mark

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            name: row.self.active ? "check" : row.self.created ? "bookmark" : "plus"
            color: row.self.active ? Style.accentText : Style.textMuted
        }

        TextLabel {
            anchors { left: mark.right; right: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: row.self.text
            font: row.self.active ? Style.bodyBold : Style.body
            color: row.self.created ? Style.text : Style.textMuted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }

    TextLabel {
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        visible: !row.self.created
        text: Display.format(qsTr("Preview.Slot"), [String(row.self.slotIndex + 1)])
        font: Style.caption
        color: Style.textMuted
    }

    Row {
        id: actions

        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        visible: row.self.created

        IconButton {
            objectName: `rename${row.self.slotIndex}`
            kind: TextButton.Quiet
            iconName: "edit"
            onClicked: row.self.OnRenameClicked()
        }

        IconButton {
            objectName: `remove${row.self.slotIndex}`
            kind: TextButton.Quiet
            iconName: "trash"
            iconColor: Style.danger
            onClicked: row.self.OnRemoveClicked()
        }
    }
}
