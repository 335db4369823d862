import QtQuick
import Quillmere.Ui

ThemeBehaviour {
    id: themed

    required property Image target
    property url dark
    property url light

    readonly property Binding applied: Binding {
        target: themed.target
        property: "source"
        value: themed.isDark ? themed.dark : themed.light
    }
}
