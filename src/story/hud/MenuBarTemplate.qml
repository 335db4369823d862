import QtQuick
import Quillmere.Story
import Quillmere.Ui

HudPill {
    id: bar

    required property MenuBar self

    component Entry: IconButton {
        kind: TextButton.Quiet
        iconColor: Style.textOnArt
    }

    Entry {
        objectName: "mainMenu"
        iconName: "home"
        enabled: bar.self.canLeave
        onClicked: bar.self.OpenMainMenu()
    }

    Entry {
        objectName: "settings"
        iconName: "settings"
        enabled: bar.self.hasSettings
        onClicked: bar.self.OpenSettings()
    }

    Entry {
        objectName: "wardrobe"
        iconName: "hanger"
        enabled: bar.self.canLeave
        onClicked: bar.self.OpenWardrobe()
    }
}
