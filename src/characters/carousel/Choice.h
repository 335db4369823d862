#pragma once

#include "story/assets/StoryAsset.h"

namespace Narrex {
class Block;
class Flowchart;
} // namespace Narrex

namespace Characters {

/// One entry of a carousel.
struct Choice {
    /// Null for an entry that leads to the carousel's own target.
    Narrex::Block* customTargetBlock = nullptr;
    Narrex::StoryAsset asset;
    bool IsConditionMet = true;

    QString Text() const;
    Narrex::PriceTypes Price() const { return asset.price; }
    /// The entry that buys all the others.
    bool IsBundle() const { return Price() == Narrex::PriceTypes::BUNDLE; }
    int GetConditionValue(const Narrex::Flowchart& flowchart) const;
    bool IsOpen(const Narrex::Flowchart& flowchart) const;
};

} // namespace Characters
