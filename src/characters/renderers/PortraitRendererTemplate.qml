import QtQuick
import Quillmere.Characters
import Quillmere.Engine
import Quillmere.Story

LayeredImage {
    required property PortraitRenderer self
    // From the middle of the screen's lower edge.
    property point offset

    objectName: "portrait"
    x: parent ? (parent.width - width) / 2 + offset.x : 0
    y: parent ? parent.height - height + offset.y : 0
    z: StoryStyle.portraitLayer
    width: 630
    height: 840
    opacity: 0
    layers: self.layers
    mirror: self.mirrored
    saturation: self.camera.saturation
}
