import QtQuick
import Quillmere.Ui

// The way from the main menu into the settings.
IconButton {
    iconName: "settings"
}
