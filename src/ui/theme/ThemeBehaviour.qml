import QtQuick
import Quillmere.Ui

// The base of what switches a target between a dark and a light variant that Style does not have.
QtObject {
    readonly property bool isDark: Display.dark
}
