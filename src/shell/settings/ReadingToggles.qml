import QtQuick
import Quillmere.Shell
import Quillmere.Ui

// The three switches that both settings screens have.
Column {
    id: toggles

    required property Settings settings

    width: parent.width

    Toggle {
        objectName: "music"
        width: parent.width
        iconName: isOn ? "music" : "music_off"
        text: qsTr("Settings.Music")
        isOn: toggles.settings.musicVolume
        onSwitched: on => toggles.settings.SetMusicVolume(on)
    }

    Toggle {
        objectName: "sound"
        width: parent.width
        iconName: isOn ? "sound" : "sound_off"
        text: qsTr("Settings.Sound")
        isOn: toggles.settings.soundVolume
        onSwitched: on => toggles.settings.SetSoundVolume(on)
    }

    Toggle {
        objectName: "instantText"
        width: parent.width
        iconName: "text"
        text: qsTr("Settings.TypeText")
        isOn: toggles.settings.instantText
        onSwitched: on => toggles.settings.InstantTextValueChanged(on)
    }
}
