import QtQuick
import Quillmere.Ui

// A whole row of the settings that is tapped.
TapArea {
    id: link

    property string iconName
    // Whether it opens something, which an arrow then says.
    property bool leads: true

    width: parent.width
    height: Style.controlHeight
    pressedScale: 0.99

    SettingsRow {
        height: link.height
        iconName: link.iconName
        text: link.text
        controlWidth: arrow.size

        Icon {
            id: arrow
            visible: link.leads
            name: "chevron_right"
            size: 22
            color: link.hovered ? Style.accentText : Style.textMuted
        }
    }
}
