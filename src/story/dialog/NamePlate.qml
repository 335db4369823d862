import QtQuick
import Quillmere.Story
import Quillmere.Ui

// The speaker's name, on the upper edge of the box. The hero's is in amber.
Rectangle {
    id: plate

    property alias text: label.text
    property bool hero: false
    property real maximumWidth: 300

    implicitWidth: Math.max(120, label.width + 44)
    implicitHeight: Math.max(40, label.height + 8)
    radius: 12
    border.color: hero ? Style.accentLight : Style.accent
    gradient: Gradient {
        GradientStop { position: 0; color: plate.hero ? Style.accentLight : "#39427e" }
        GradientStop { position: 1; color: plate.hero ? Style.accent : "#1d2348" }
    }

    RichLabel {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, plate.maximumWidth)
        font: StoryStyle.name
        color: plate.hero ? Style.textOnAccent : Style.accentLight
    }
}
