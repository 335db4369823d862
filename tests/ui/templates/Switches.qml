import QtQuick
import Quillmere.Ui

Item {
    anchors.fill: parent

    TapArea {
        id: held

        property int clicks: 0
        property int holds: 0

        objectName: "held"
        HoldButton { pressed: held.pressed; onClick: ++held.clicks; onHold: ++held.holds }
    }

    StoriesToggle {
        id: tabs
        y: 100
        Row {
            TapArea { id: first; checkable: true; autoExclusive: true; checked: true }
            TapArea { id: second; checkable: true; autoExclusive: true }
        }
    }
    TextLabel { id: firstPage; y: 160; text: "First page" }
    TextLabel { id: secondPage; y: 160; text: "Second page" }
    ToggleContentController {
        ToggleContentPair { toggle: first; content: firstPage }
        ToggleContentPair { toggle: second; content: secondPage }
    }
    TextLabel { id: hint; y: 200; text: "Hint" }
    ToggleObject { isOn: second.checked; isReverse: true; objects: [hint] }
    TapArea { objectName: "turn"; y: 240; onClicked: tabs.setToggle(1) }

    Item { id: panel; objectName: "panel"; y: 400 }
    TapArea { id: arrow; objectName: "arrow"; x: 100; y: 300; onClicked: slider.Switch() }
    SwitchUIObject { id: slider; panel: panel; pushRect: arrow; showH: Qt.point(0, 400); hideH: Qt.point(0, 700) }
}
