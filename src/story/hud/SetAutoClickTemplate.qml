pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Story
import Quillmere.Ui

HudPill {
    id: panel

    required property SetAutoClick self
    // The icons of a button, and of the one of the current mode, which lies on the accent.
    readonly property color _normalColor: Style.textOnArt
    readonly property color _activeColor: Style.textOnAccent

    objectName: "playback"
    x: parent ? parent.width - width - StoryStyle.edge : 0
    y: StoryStyle.edge
    // Under every window of the canvas.
    z: -1
    transformOrigin: Item.Right

    Repeater {
        model: [
            { button: SetAutoClick.Rewind, name: "rewind", icon: "rewind" },
            { button: SetAutoClick.OneStepBack, name: "stepBack", icon: "step_back" },
            { button: SetAutoClick.Manual, name: "manual", icon: "pause" },
            { button: SetAutoClick.Auto, name: "auto", icon: "play" },
            { button: SetAutoClick.FastForward, name: "fastForward", icon: "forward" }
        ]

        IconButton {
            required property var modelData
            readonly property bool current: panel.self.activeButton === modelData.button

            objectName: modelData.name
            iconName: modelData.icon
            kind: current ? TextButton.Primary : TextButton.Quiet
            iconColor: current ? panel._activeColor : panel._normalColor
            enabled: panel.self.interactable[modelData.button]
            // A button that does not answer keeps its colour at half alpha, the current one too.
            opacity: enabled ? 1 : 0.5
            onClicked: panel.self.Press(modelData.button)
        }
    }
}
