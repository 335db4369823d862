import QtQuick
import Quillmere.Story
import Quillmere.Ui

Item {
    id: panel

    required property FlowchartDebugger self

    component Heading: TextLabel {
        topPadding: 8
        font: Style.captionBold
        color: Style.accentText
    }

    component Line: Row {
        readonly property real half: (width - spacing) / 2
        readonly property real besideButton: width - spacing - Style.controlHeight

        width: parent ? parent.width : 0
        spacing: 10
    }

    anchors.fill: parent
    z: StoryStyle.hudLayer + 1

    IconButton {
        objectName: "debugger"
        x: StoryStyle.edge
        y: StoryStyle.edge + 64
        kind: panel.self.isAutoClick ? TextButton.Primary : TextButton.Glass
        iconName: "quill"
        onClicked: panel.self.OnToggle(true)
    }

    PopupFrame {
        visible: panel.self.isOpen
        title: qsTr("Debugger.Title")
        spacing: 10
        onCloseRequested: panel.self.OnToggle(false)

        Heading { text: qsTr("Debugger.Block") }

        Line {
            id: target

            Dropdown {
                objectName: "blockDropdown"
                width: target.besideButton
                options: panel.self.blocks
                currentIndex: panel.self.block
                onPicked: index => panel.self.block = index
            }

            IconButton {
                objectName: "markBlock"
                size: Style.controlHeight
                iconName: "bookmark"
                onClicked: panel.self.OnToggleChanged()
            }
        }

        Heading { text: qsTr("Debugger.Forks") }

        Line {
            id: shown

            Dropdown {
                objectName: "seasonDropdown"
                width: shown.half
                options: panel.self.seasons
                currentIndex: panel.self.season
                onPicked: index => panel.self.OnSeasonDropdownChanged(index)
            }

            Dropdown {
                objectName: "episodeDropdown"
                width: shown.half
                options: panel.self.episodes
                currentIndex: panel.self.episode
                onPicked: index => panel.self.OnEpisodeDropdownChanged(index)
            }
        }

        Line {
            id: taken

            Dropdown {
                objectName: "forkDropdown"
                width: taken.besideButton
                options: panel.self.forks
                currentIndex: panel.self.fork
                onPicked: index => panel.self.fork = index
            }

            IconButton {
                objectName: "deleteFork"
                size: Style.controlHeight
                kind: TextButton.Danger
                iconName: "trash"
                onClicked: panel.self.DeteleFork()
            }
        }

        Heading { text: qsTr("Debugger.AddFork") }

        Line {
            id: place

            InputField {
                objectName: "seasonInput"
                width: place.half
                placeholderText: qsTr("Debugger.Season")
                text: panel.self.seasonInput
                onTextEdited: panel.self.seasonInput = text
            }

            InputField {
                objectName: "episodeInput"
                width: place.half
                placeholderText: qsTr("Debugger.Episode")
                text: panel.self.episodeInput
                onTextEdited: panel.self.episodeInput = text
            }
        }

        Line {
            id: added

            InputField {
                objectName: "forkInput"
                width: added.besideButton
                placeholderText: qsTr("Debugger.Fork")
                text: panel.self.forkInput
                onTextEdited: panel.self.forkInput = text
            }

            IconButton {
                objectName: "addFork"
                size: Style.controlHeight
                iconName: "plus"
                onClicked: panel.self.AddFork()
            }
        }

        Heading { text: qsTr("Debugger.Variables") }

        Column {
            objectName: "container"
            width: parent.width
            spacing: 8
        }
    }
}
