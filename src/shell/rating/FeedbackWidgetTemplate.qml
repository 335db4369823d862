import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property FeedbackWidget self

    title: qsTr("Feedback.Title")
    iconName: "quill"
    spacing: 18
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        text: qsTr("Feedback.Body")
        horizontalAlignment: Text.AlignHCenter
    }

    InputArea {
        id: input
        objectName: "feedback"
        width: parent.width
        placeholderText: qsTr("Feedback.Placeholder")
        Component.onCompleted: forceActiveFocus()
    }

    TextButton {
        objectName: "send"
        width: parent.width
        text: qsTr("Feedback.Send")
        onClicked: popup.self.Send(input.text)
    }
}
