/*
 * Registers the commands that build a menu and defines the two small ones, which act on the menu
 * that is active when they run. The countdown uses the waiting and rewinding of MenuCommand, while
 * the shuffle is a plain command that works at once and goes on.
 */
#include "engine/core/Runtime.h"
#include "story/choices/Fork.h"
#include "story/choices/MenuDialog.h"
#include "story/format/StageFormat.h"
#include "story/format/StoryFormat.h"

namespace Narrex {
namespace {

class MenuTimer final : public MenuCommand {
    void Describe(Fields& fields) override {
        fields.Optional("duration", _duration);
        fields.Required("targetBlock", _targetBlock, "What is chosen when the time is up.");
    }

    void AddTo(MenuDialog& menu) override {
        // Without a target there is nothing to choose at the end, so no countdown is shown.
        if (_targetBlock) {
            menu.ShowTimer(_duration.Value(), *_targetBlock);
        }
    }

    FloatData _duration{1};
    Block* _targetBlock = nullptr;
};

enum class ShuffleMode { Every, Once };

// The names stand in the order of the enumerators and must be changed together with them.
constexpr auto EnumNames(ShuffleMode) {
    return std::array{"Every", "Once"};
}

class ForkShuffle final : public Command {
    static constexpr int NoSeed = -1;

    void Describe(Fields& fields) override {
        fields.Optional("shuffleMode", _shuffleMode, "Whether the order is new every time, or drawn once.");
        fields.Optional("seed", _seed, "Fixes the order that is drawn once.");
    }

    void OnEnter() override {
        // The drawn number is kept in _seed, so Once draws only on the first pass and later passes
        // repeat it. A given seed of 42 is kept under Once but replaced under Every.
        if (_shuffleMode == ShuffleMode::Every || _seed == NoSeed) {
            _seed = Engine::Runtime::Current().Chance().Integer(0, 1'000'000);
        }
        Engine::Random generator(_seed);
        MenuDialog::GetMenuDialog().Shuffle(generator);
        Continue();
    }

    ShuffleMode _shuffleMode = ShuffleMode::Once;
    int _seed = NoSeed;
};

} // namespace

void AddChoiceCommands(StoryFormat& format) {
    format.AddCommand<Fork>("Narrative", "Fork", "Adds an option to the menu under a line that does not wait.");
    format.AddCommand<MenuTimer>("Narrative", "MenuTimer", "Gives the open menu a countdown.");
    format.AddCommand<ForkShuffle>("Narrative", "ForkShuffle", "Shuffles the options added so far.");
}

} // namespace Narrex
