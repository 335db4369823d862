import QtQuick
import Quillmere.Story

Image {
    required property ControlFace self

    z: StoryStyle.portraitLayer
    source: self.image
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
