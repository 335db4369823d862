import QtQuick
import QtQuick.Templates as T

// A tab of a ToggleContentController, and the page it shows.
QtObject {
    required property T.AbstractButton toggle
    required property Item content
}
