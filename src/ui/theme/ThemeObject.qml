import QtQuick
import Quillmere.Ui

// Shows one of two items; either may be absent.
ThemeBehaviour {
    id: themed

    property Item dark
    property Item light

    readonly property list<Binding> applied: [
        Binding { target: themed.dark; property: "visible"; value: themed.isDark },
        Binding { target: themed.light; property: "visible"; value: !themed.isDark }
    ]
}
