#pragma once

#include "characters/carousel/Choice.h"
#include "story/camera/ScreenCommand.h"
#include "story/dialog/Say.h"

#include <span>

namespace Characters {

class ExtendedCharacter;

/// Offers assets of one kind on a carousel, and ends its block: the confirmed entry starts the next.
class ChoiceMenuCommand final : public Narrex::ScreenCommand {
public:
    /// An entry as an episode writes it.
    struct Entry {
        QString asset;
        Narrex::Block* customTargetBlock = nullptr;
    };

    void Describe(Narrex::Fields& fields) override;
    void Check(Narrex::StoryReader& reader) override;
    QString GetSummary() const override;
    /// For editing tools: the drawers of the scene that can try looks on.
    static std::vector<const ExtendedCharacter*> ExtendedHeroArray();

private:
    void OnEnter() override;
    bool IsKindOffered() const;
    std::span<const Narrex::StoryAsset> Assets() const;
    /// Without the entries whose assets the story lacks.
    std::vector<Choice> Choices() const;
    const ExtendedCharacter* Hero() const;

    std::vector<Entry> _choices;
    Narrex::CharacterRef _extendedHero;
    Data::StoryAssetTypes _typeSelection = Data::StoryAssetTypes::UNUSABLE;
    Narrex::Block* _targetBlock = nullptr;
    bool _noBundle = false;
};

} // namespace Characters
