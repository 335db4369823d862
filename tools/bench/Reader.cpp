/*
 * Plays the game by script for the benchmarks, passing lines of text to Tools::Perform.
 */
#include "tools/bench/Reader.h"

#include "tools/drive/Verbs.h"

namespace Bench {

Reader::Reader(const QString& dataFolder) : Playthrough({.dataFolder = dataFolder}) {
    Do({"until @skip", "tap @skip", "until @collect", "tap @collect", "wait 1"});
}

void Reader::Do(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        try {
            Tools::Perform(*this, line);
        } catch (const Engine::Error& error) {
            // Adds the failing line and what was on screen, without which the error wouldn't tell
            // where the script stopped.
            throw Engine::Error("{0}: {1}\n{2}", line, error.what(), Screen());
        }
    }
}

void Reader::OpenEpisode() {
    Do({"until @bonus", "tap @poster_AB", "tap @play", "read @storyText", "wait 1"});
}

bool Reader::AnswerPrompt() {
    const QStringList controls = pilot.Controls();
    // The order is the priority: if modalButton0 and submit are both present, modalButton0 is
    // tapped. One call answers one prompt at most.
    for (const QString name : {"modalButton0", "fork", "submit", "confirmName", "takeItem", "mash"}) {
        if (controls.contains(name)) {
            pilot.Tap('@' + name);
            return true;
        }
    }
    return false;
}

} // namespace Bench
