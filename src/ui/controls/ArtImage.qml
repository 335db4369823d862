import QtQuick
import Quillmere.Ui

// A large picture that fills its area. It is decoded no larger than it shows, which saves most of its memory.
Image {
    // The height to decode for, in virtual pixels. Pictures that give the same one share their pixels.
    property real detail: Math.max(height, width * 1.2)

    fillMode: Image.PreserveAspectCrop
    // In steps, so that resizing the window does not decode it again for every pixel.
    sourceSize.height: 64 * Math.max(1, Math.ceil(detail * Display.pixelScale / 64))
}
