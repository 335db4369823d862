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
    SwitchUIObject {
        id: slider
        panel: panel
        pushRect: arrow
        showH: Qt.point(0, 400)
        hideH: Qt.point(0, 700)
        closeH: Qt.point(0, 1000)
    }
    TapArea { objectName: "close"; x: 200; y: 300; onClicked: slider.Close() }

    UIManager {
        id: group
        objectName: "group"
        y: 800
        width: 100
        height: 60
        states: State { name: "show"; PropertyChanges { group.opacity: 0.5 } }
        TapArea { id: behind; property int taps: 0; objectName: "behind"; onClicked: ++taps }
    }
    TapArea { objectName: "cover"; x: 200; y: 800; onClicked: group.showAll() }
    TapArea { objectName: "uncover"; x: 300; y: 800; onClicked: group.hideAll() }

    URLAction { id: notes; url: "https://example.org/notes" }
    TapArea { objectName: "notes"; x: 400; y: 800; onClicked: notes.OpenURL() }
}
