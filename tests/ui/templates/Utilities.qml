import QtQuick
import Quillmere.Ui

Item {
    anchors.fill: parent

    AnimateDotsText { objectName: "dots" }

    TextFollowFill {
        objectName: "fill"
        y: 40
        width: 400
        follower: percent
        Item { id: percent; objectName: "percent" }
    }

    ImageFillGradient { objectName: "shaded"; y: 60; colors: ["#000000", "#ff0000", "#ffffff"] }

    Flickable { id: view; objectName: "view"; y: 100; width: 100; height: 100; contentHeight: 300 }
    UpScroll { objectName: "up"; x: 120; y: 100; scrollView: view; spider: thread }
    Item { id: thread; objectName: "thread" }

    UIFrostController { objectName: "frost"; y: 220 }

    TextButton {
        id: held
        objectName: "held"
        y: 300
        onClicked: InDevelopingPopUp.Show()
        LongTapHandler { pressed: held.pressed; text: "Held"; onLongTap: text => held.text = text }
    }

    MultiGraphicButton { objectName: "multi"; y: 380; additionalGraphics: tinted }
    Rectangle { id: tinted; objectName: "tinted" }

    ToggleSpriteSwap { objectName: "swap"; y: 440; iconWhenOn: "sound"; iconWhenOff: "sound_off"; onSwitched: on => isOn = on }
    ScrollingBackground { objectName: "band"; scrollSpeed: 2 }

    Item {
        objectName: "scenery"
        Image { objectName: "picture"; visible: false }
    }

    Rectangle { id: themed; objectName: "themed" }
    Item { id: moon; objectName: "moon" }
    Image { id: sky; objectName: "sky" }
    ThemeColor { target: themed; dark: "black"; light: "white" }
    ThemeObject { dark: moon }
    ThemeSprite { target: sky; dark: Display.image("art/icons/moon"); light: Display.image("art/icons/sun") }
    WidthHandler { objectName: "inset"; y: 520; height: 48; phoneOffset: 20 }
}
