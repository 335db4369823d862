/*
 * Turns a text of settings into a Synthesiser and renders that into a clip of samples. Parse
 * splits the text and hands each pair to Apply, which checks the value and writes it into the
 * field; settings that are left out keep their defaults, and a repeated one takes its last value.
 * Render then walks the samples once, advancing a phase from 0 to 1 for each cycle and reading the
 * wave from it.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <QRegularExpression>

#include <numbers>

namespace Engine {
namespace {

struct Setting {
    QString name;
    double Synthesiser::* member;
    double min;
    double max;
};

void Apply(Synthesiser& synthesiser, const QString& name, const QString& value) {
    static const std::array<Setting, 6> settings{{
        {"frequency", &Synthesiser::frequency, 1, 20'000},
        {"slide", &Synthesiser::slide, -50, 50},
        {"attack", &Synthesiser::attack, 0, Synthesiser::LongestSeconds},
        {"sustain", &Synthesiser::sustain, 0, Synthesiser::LongestSeconds},
        {"decay", &Synthesiser::decay, 0, Synthesiser::LongestSeconds},
        {"volume", &Synthesiser::volume, 0, 1},
    }};
    if (name == "wave") {
        const std::optional<Wave> wave = ParseEnum<Wave>(value, Qt::CaseInsensitive);
        if (!wave) {
            throw Error("there is no wave \"{0}\": use one of {1}", value, fmt::join(EnumNames(Wave{}), ", "));
        }
        synthesiser.wave = *wave;
        return;
    }
    const Setting* setting = FindNamed(settings, name);
    if (!setting) {
        throw Error("there is no sound setting \"{0}\": choose one from the command reference", name);
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !(number >= setting->min && number <= setting->max)) {
        throw Error("give \"{0}\" a number from {1} to {2}", name, setting->min, setting->max);
    }
    synthesiser.*setting->member = number;
}

} // namespace

Synthesiser Synthesiser::Parse(const QString& settings) {
    static const QRegularExpression separator(R"([\s,]+)");
    Synthesiser synthesiser;
    for (const QString& setting : settings.split(separator, Qt::SkipEmptyParts)) {
        // The value is all that follows the first "=". A bare "volume" gets an empty value and is
        // refused as no number.
        Apply(synthesiser, setting.section('=', 0, 0), setting.section('=', 1));
    }
    return synthesiser;
}

AudioClip Synthesiser::Render() const {
    // Each part may last LongestSeconds, so the sum is capped again. The decay is measured back
    // from this length, so a shortened clip still fades out.
    const double length = std::min(attack + sustain + decay, LongestSeconds);
    const auto samples = std::make_shared<std::vector<float>>(static_cast<std::size_t>(length * SampleRate));
    // Seeded alike each time, so that one text is always one sound.
    Random chance(1);
    double noise = 0;
    double phase = 0;
    for (std::size_t index = 0; index < samples->size(); ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        // The pitch doubles or halves with each octave of slide: 220 Hz at -2 is 55 Hz after one
        // second. A step of at most half a cycle lets one subtraction bring the phase back below
        // 1, as from 0.8 + 0.5 to 0.3.
        phase += std::min(frequency * std::exp2(slide * time) / SampleRate, 0.5);
        if (phase >= 1) {
            phase -= 1;
            // One random value is held for a whole cycle, so the frequency also sets how coarse
            // the noise is.
            noise = chance.Real(-1, 1);
        }
        const double level = wave == Wave::Sine     ? std::sin(2 * std::numbers::pi * phase)
                             : wave == Wave::Square ? (phase < 0.5 ? 1 : -1)
                             : wave == Wave::Saw    ? 2 * phase - 1
                                                    : noise;
        const double left = length - time;
        // The smaller ramp wins where the two overlap. By default the length is 0.31 s: at 0.005 s
        // the attack gives 0.5, and at 0.21 s the decay does. An attack or decay of 0 is never
        // divided by, since its comparison is then false.
        const double envelope = std::min(time < attack ? time / attack : 1, left < decay ? left / decay : 1);
        (*samples)[index] = static_cast<float>(level * envelope * volume);
    }
    return {.name = "synthesised", .samples = samples};
}

} // namespace Engine
