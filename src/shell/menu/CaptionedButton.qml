import QtQuick
import Quillmere.Ui

// An icon over a word, for a row of equal actions.
TapArea {
    id: button

    property string iconName
    property bool highlighted: false

    implicitHeight: 60
    opacity: enabled ? 1 : 0.35

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        name: button.iconName
        size: 28
        color: button.highlighted || button.hovered ? Style.accentText : Style.text
    }

    TextLabel {
        y: 35
        width: parent.width
        text: button.text
        font: Style.caption
        color: button.highlighted ? Style.accentText : Style.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
