import QtQuick
import Quillmere.Ui

ThemeBehaviour {
    id: themed

    required property Item target
    property color dark
    property color light

    readonly property Binding applied: Binding {
        target: themed.target
        property: "color"
        value: themed.isDark ? themed.dark : themed.light
    }
}
