#pragma once

#include "story/engine/Command.h"

namespace Episodes {

/// Opens an episode: from its beginning, or from its save point when it was opened before.
class StartOrLoad final : public Narrex::Command {
public:
    void Describe(Narrex::Fields& fields) override;

private:
    void OnEnter() override;
    void StartEpisode();

    Narrex::Block* _targetBlock = nullptr;
};

} // namespace Episodes
