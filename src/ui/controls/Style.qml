pragma Singleton
import QtQuick
import Quillmere.Ui

// The game's colours, type and measures: ink and amber by night, parchment and amber by day.
QtObject {
    readonly property bool dark: Display.dark

    readonly property color page: dark ? "#151a38" : "#faf2e1"
    readonly property color pageLow: dark ? "#0a0c1e" : "#eddfc1"
    readonly property color surface: dark ? "#1d2348" : "#fffaf0"
    readonly property color surfaceRaised: dark ? "#2a3262" : "#f4e7cc"
    readonly property color surfaceSunken: dark ? "#10142d" : "#eee0c3"
    readonly property color outline: dark ? "#3e4880" : "#d8c39a"
    readonly property color text: dark ? "#f6eedc" : "#25233f"
    readonly property color textMuted: dark ? "#a9afd4" : "#5f576e"

    readonly property color accent: "#f2a93b"
    readonly property color accentLight: "#ffd07a"
    readonly property color accentDeep: "#cf7a22"
    // The accent where it has to be read on a surface.
    readonly property color accentText: dark ? "#f8c065" : "#98530b"
    readonly property color textOnAccent: "#2d1804"
    readonly property color danger: dark ? "#f08a80" : "#b23a33"
    readonly property color success: dark ? "#7fd6a4" : "#23794b"

    // Over pictures, which are the same in both themes.
    readonly property color ink: "#0a0c1e"
    readonly property color glass: "#b3101430"
    readonly property color glassOutline: "#40f6eedc"
    readonly property color textOnArt: "#fbf4e4"
    readonly property color scrim: "#bf070818"

    readonly property string serif: "Vollkorn"
    readonly property string sans: "PT Sans"
    readonly property font display: Qt.font({ family: serif, pixelSize: 48, weight: Font.DemiBold })
    readonly property font title: Qt.font({ family: serif, pixelSize: 32, weight: Font.DemiBold })
    // A title with a number in it: the serif's own figure 1 looks like the letter I.
    readonly property font numberedTitle: Qt.font({ family: "PT Serif", pixelSize: 31, weight: Font.Bold })
    readonly property font heading: Qt.font({ family: serif, pixelSize: 25, weight: Font.DemiBold })
    readonly property font body: Qt.font({ family: sans, pixelSize: 21 })
    readonly property font bodyBold: Qt.font({ family: sans, pixelSize: 21, weight: Font.Bold })
    readonly property font button: Qt.font({ family: sans, pixelSize: 21, weight: Font.Bold, letterSpacing: 0.3 })
    readonly property font caption: Qt.font({ family: sans, pixelSize: 17 })
    readonly property font captionBold: Qt.font({ family: sans, pixelSize: 17, weight: Font.Bold })
    readonly property font overline: Qt.font({ family: sans, pixelSize: 15, weight: Font.Bold, letterSpacing: 1.6,
                                               capitalization: Font.AllUppercase })

    readonly property int margin: 24
    readonly property int gap: 14
    readonly property int radius: 20
    readonly property int controlRadius: 14
    readonly property int controlHeight: 56
    readonly property int touchSize: 48
    // Text and lists grow no wider than this, however wide the window is.
    readonly property int contentWidth: 640

    // Milliseconds.
    readonly property int quick: 110
    readonly property int smooth: 240

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha);
    }
}
