#pragma once

#include "characters/carousel/Choice.h"
#include "characters/fitting/HeroLook.h"

#include <span>

namespace Narrex {
class StoryDB;
class StorySaveHandler;
} // namespace Narrex

namespace Characters {

class ExtendedCharacter;

/// What a carousel does for its kind of entry.
class IChoiceHandler {
public:
    virtual ~IChoiceHandler() = default;

    /// The entry's preview. A single picture is the frame's `Type`.
    virtual Narrex::CharacterElements LoadChoice(const Narrex::StoryAsset& asset) const = 0;
    /// Records and saves the choice, and with `buy` the purchase. Only the hero answers with a smile.
    virtual std::optional<Smile> SubmitChoice(int id, bool buy) = 0;
    /// Records and saves the purchase of the entries, among which the bundle itself is not.
    virtual void BuyAllChoice(std::span<const Choice> choices) = 0;
};

/// Raises an error for a kind that no carousel offers. `hero` lends the previews its temporary parts, and may be null.
std::unique_ptr<IChoiceHandler> MakeChoiceHandler(Data::StoryAssetTypes kind,
                                                  Narrex::StorySaveHandler& storySaveHandler,
                                                  const Narrex::StoryDB& storyDB, const ExtendedCharacter* hero);

} // namespace Characters
