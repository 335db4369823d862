import QtQuick
import QtQuick.Particles
import Quillmere.Ui

ParticleSystem {
    id: sparks

    required property UIParticleSystem self

    anchors.fill: parent
    running: self.alive

    ImageParticle {
        source: Display.image("art/particle")
        color: sparks.self.startColor
        colorVariation: sparks.self.colorVariation
        rotationVariation: 45
    }

    Emitter {
        id: emitter
        anchors.fill: parent
        enabled: false
        emitRate: 260
        lifeSpan: sparks.self.lifeSeconds * 1000
        size: 34
        sizeVariation: 18
        endSize: 6
        velocity: AngleDirection { angle: 270; angleVariation: 50; magnitude: 90; magnitudeVariation: 60 }
    }

    Connections {
        target: sparks.self

        function onPlayed() {
            emitter.pulse(sparks.self.emitSeconds * 1000);
        }
    }
}
