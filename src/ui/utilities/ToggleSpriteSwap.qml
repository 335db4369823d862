import QtQuick
import Quillmere.Ui

// A toggle that is one icon while it is on and another while it is off. Like Toggle, it only asks for the change.
IconButton {
    property bool isOn: false
    property string iconWhenOn
    property string iconWhenOff

    signal switched(bool isOn)

    iconName: isOn ? iconWhenOn : iconWhenOff
    onClicked: switched(!isOn)
}
