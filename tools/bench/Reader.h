#pragma once

#include "tools/drive/Playthrough.h"

namespace Bench {

/// A newcomer at the real game, on the stepped clock, who takes whatever is offered first.
class Reader : public Tools::Playthrough {
public:
    /// Boots to the library.
    explicit Reader(const QString& dataFolder = {});

    /// Performs lines of a drive script.
    void Do(std::initializer_list<const char*> lines);
    /// From the library to a line of The Amber Beacon.
    void OpenEpisode();
    /// Answers the choice or pop-up that is up. False when there is none, and the story waits for a tap.
    bool AnswerPrompt();
};

} // namespace Bench
