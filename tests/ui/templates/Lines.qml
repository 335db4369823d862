import QtQuick
import Quillmere.Ui

// A little story: a tap finishes the line or brings the next, and it ends in a choice.
TapArea {
    id: story

    property int line: 0

    objectName: "continue"
    anchors.fill: parent
    onClicked: {
        if (writing.running) {
            writing.complete();
        } else if (line < 2) {
            ++line;
            writing.restart();
        }
    }

    RichLabel {
        id: label
        text: ["First line", "The <b>second</b> line", "Last line"][story.line]

        NumberAnimation on visibleCharacters { id: writing; from: 0; to: 20; duration: 600 }
    }

    TextButton {
        anchors.centerIn: parent
        visible: story.line === 2
        text: "Choose"
        onClicked: text = "Chosen"
    }
}
