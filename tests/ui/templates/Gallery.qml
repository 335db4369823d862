import QtQuick
import Quillmere.Ui

// Every shared control on one screen.
ScreenPage {
    title: "Controls · Элементы"
    actions: IconButton { iconName: "mail"; marked: true }

    ScrollColumn {
        anchors.fill: parent
        endMargin: Style.margin

        Row {
            spacing: 10
            TextButton { text: "Play"; iconName: "play" }
            TextButton { text: "Buy 15 <sprite=0>"; kind: TextButton.Secondary }
            TextButton { text: "Delete"; iconName: "trash"; kind: TextButton.Danger }
        }
        Row {
            spacing: 10
            Chip { text: "149"; iconName: "coin" }
            Chip { text: "3"; iconName: "energy" }
            Chip { text: "Новинка"; highlighted: true }
            IconButton { iconName: "gift"; kind: TextButton.Primary }
            IconButton { iconName: "hanger"; kind: TextButton.Glass }
            TextButton { text: "Later"; kind: TextButton.Quiet }
        }
        Panel {
            width: parent.width
            height: 124
            Column {
                anchors { fill: parent; margins: 6; leftMargin: 20; rightMargin: 20 }
                Toggle { objectName: "music"; width: parent.width; text: isOn ? "Music on" : "Music off"; iconName: "music"; onSwitched: on => isOn = on }
                Toggle { width: parent.width; text: "Звуки"; iconName: "sound"; isOn: true }
            }
        }
        InputField { objectName: "name"; width: parent.width; placeholderText: "Your name" }
        Dropdown { objectName: "season"; width: parent.width; options: ["Season 1", "Season 2"]; onPicked: index => currentIndex = index }
        Item { objectName: "slot"; width: parent.width; height: 48 }
        Row {
            spacing: 10
            RichLabel { objectName: "renamed"; text: "<sprite=0>"; sprites: ({ "0": "bookmark" }) }
            RichLabel { objectName: "named"; text: "<sprite name=bookmark>" }
            RichLabel { objectName: "coin"; text: "<sprite=0>" }
        }
        ProgressTrack { width: parent.width; value: 0.6 }
        RichLabel {
            objectName: "line"
            width: parent.width
            text: "The <b>amber</b> light <i>keeps them</i> <color=#e0603a>asleep</color> <sprite name=\"energy\">, и маяк горит всю ночь напролёт <sprite name=ads>."
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: "coin energy gift settings mail close back next play pause forward rewind step_back skip hanger download save bookmark restart info help warning star star_outline heart heart_outline sparkle lock check plus minus edit trash video ads wheel ticket music music_off sound sound_off globe user home menu more chevron_left chevron_right chevron_up chevron_down sun moon contrast phone tablet clock calendar book quill bell cloud offline link copy exit exchange chat text image eye tools shield percent grid dress hair gem face tap spinner".split(" ")
                Icon { required property string modelData; name: modelData; size: 30; tinted: true }
            }
        }
        InputArea { width: parent.width; placeholderText: "Tell us more" }
        TextButton { text: "Last"; onClicked: text = "Reached" }
    }
}
