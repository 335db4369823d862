#pragma once

#include "story/camera/ScreenCommand.h"

namespace Characters {

/// Opens the creation screen. Its own block goes on as soon as the screen is up, so it usually stands last.
class ShowWardrobe final : public Narrex::ScreenCommand {
public:
    void Describe(Narrex::Fields& fields) override;
    bool MayCallBlock(const Narrex::Block& block) const { return &block == _targetBlock; }

private:
    void OnEnter() override;

    Narrex::Block* _targetBlock = nullptr;
};

} // namespace Characters
