#pragma once

#include "characters/wardrobe/CharacterLogic.h"
#include "characters/wardrobe/UIHandler.h"
#include "ui/factories/ComponentFactory.h"

namespace Narrex {
class Block;
class Flowchart;
class StoryDB;
} // namespace Narrex

namespace Characters {

/// The screen on which the player creates the hero. When that is done it starts the block it was made with.
class CharacterUI : public Characters::UIHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::ComponentFactory<Narrex::Block*, CharacterUI>;

    CharacterUI(Narrex::Block* targetBlock, Narrex::StoryDB& storyDB, Narrex::Flowchart& flowchart);

private:
    AssetLogic& Logic() override { return _characterLogic; }
    void Return() override;

    Narrex::Block* _targetBlock;
    CharacterLogic _characterLogic;
};

} // namespace Characters
