import QtQuick
import Quillmere.Ui

// A wide card in colours of its own, with words on the left and room for a picture on the right.
Rectangle {
    id: banner

    property color topColor
    property color bottomColor
    property string overline
    property string title
    property font titleFont: Style.title
    property string note

    height: 228
    radius: Style.radius
    border.color: Style.faded(Style.accent, 0.6)
    gradient: Gradient {
        GradientStop { position: 0; color: banner.topColor }
        GradientStop { position: 1; color: banner.bottomColor }
    }

    Column {
        x: 22
        y: 20
        width: banner.width - 226

        TextLabel {
            text: banner.overline
            font: Style.overline
            color: Style.accentLight
        }

        TextLabel {
            width: parent.width
            text: banner.title
            font: banner.titleFont
            color: Style.textOnArt
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
        }

        TextLabel {
            width: parent.width
            text: banner.note
            font: Style.caption
            color: Style.faded(Style.textOnArt, 0.85)
        }
    }
}
