import QtQuick
import Quillmere.Economy
import Quillmere.Ui

PopupFrame {
    id: popup

    required property PromocodeChecker self

    function submit() {
        input.focus = false; // Keys would reach the field through the overlay.
        self.ShowInput(input.text);
    }

    objectName: "promocodeEntry"
    title: qsTr("Promocode.Title")
    iconName: "ticket"
    onCloseRequested: self.Close()
    Component.onCompleted: input.forceActiveFocus()

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        name: "ticket"
    }

    TextLabel {
        width: parent.width
        text: qsTr("Promocode.Hint")
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
    }

    InputField {
        id: input

        objectName: "code"
        width: parent.width
        maximumLength: 64
        font: Style.bodyBold
        placeholderText: qsTr("Promocode.Placeholder")
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onAccepted: popup.submit()

        Connections {
            target: popup.self

            function onRedeemed() {
                input.clear();
            }
        }
    }

    TextButton {
        objectName: "redeem"
        width: parent.width
        text: qsTr("Promocode.Action")
        onClicked: popup.submit()
    }
}
