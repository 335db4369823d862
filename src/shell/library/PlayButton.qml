import QtQuick
import Quillmere.Shell
import Quillmere.Ui

// A story's main button. When there is nothing to play it says why.
TextButton {
    required property StorySummary story
    readonly property bool invites: story.playKey === "Play"

    height: 62
    horizontalPadding: 12
    enabled: story.canPlay
    opacity: enabled ? 1 : 0.7
    kind: invites ? TextButton.Primary : TextButton.Secondary
    iconName: invites ? "play" : ""
    text: qsTr(story.playKey)
    font: Qt.font({ family: Style.sans, pixelSize: invites ? 25 : 21, weight: Font.Bold, letterSpacing: 0.5 })
}
