/*
 * Runs the commands that put something on the menu. MenuCommand::Run waits, looks at the state the
 * story is in by then, and either clears the menu, stops the block or calls AddTo of the concrete
 * command. Fork's AddTo drops hidden options, builds the label and hands the rest to the menu as a
 * stat option or a priced one.
 */
#include "story/choices/Fork.h"

#include "engine/async/Wait.h"
#include "engine/localization/Localization.h"
#include "story/choices/MenuDialog.h"
#include "story/engine/Flowchart.h"

namespace Narrex {

Engine::Task<> MenuCommand::Run() {
    MenuDialog& menu = MenuDialog::GetMenuDialog();
    // A rewind skips the wait. Fork waits 0.1 seconds, MenuTimer not at all.
    if (!IsReversing() && Delay() > 0) {
        co_await Engine::Delay(Delay());
    }
    // A rewind may have begun during the wait.
    if (IsReversing()) {
        menu.Clear();
    } else if (menu.OptionAlreadyChosen) {
        Engine::Log::Warning("{0}: a menu must follow a line that does not wait for a tap.", GetLocationIdentifier());
        StopParentBlock();
    } else {
        AddTo(menu);
    }
    // The option does not hold up its block, so the Fork after it can add to the same menu.
    Continue();
}

void Fork::Describe(Fields& fields) {
    fields.Required("text", _text, "The option's label.");
    fields.Required("targetBlock", _targetBlock, "The block that the option starts.");
    fields.Optional("startLabel", _startLabel, "Where in that block to start.");
    fields.Optional("price", _price);
    fields.Optional("variable", _variable, "The stat that the option asks for instead of a price.");
    fields.Optional("requiredStat", _requiredStat, "The least that it must be.");
    fields.Optional("hideIfVisited", _hideIfVisited, "Whether to leave the option out once its block has run.");
    fields.Optional("interactable", _interactable);
    fields.Optional("hideThisOption", _hideThisOption);
    fields.Optional("description", _description, "A note for whoever reads the file.");
}

void Fork::Check(StoryReader& reader) {
    CheckLabel(reader, _targetBlock, _startLabel);
    // A purchase is looked up by this command's id alone, whatever the episode. Two paid options
    // that shared an id would both count as bought after one payment.
    if (_price != PriceTypes::FREE) {
        reader.ClaimStoryWideId();
    }
}

void Fork::AddTo(MenuDialog& menu) {
    if (!_targetBlock) {
        Engine::Log::Error("{0}: the option has no target block.", GetLocationIdentifier());
        return;
    }
    // Hidden options never reach the menu, whereas one that is not interactable is still shown.
    if ((_hideIfVisited && _targetBlock->GetExecutionCount() > 0) || _hideThisOption.Value()) {
        return;
    }
    // Markers may stand in the key as well as in its translation.
    const Flowchart& flowchart = GetFlowchart();
    const QString label = Engine::Localization::Translate(flowchart.SubstituteVariables(_text.key));
    const MenuOption option{flowchart.SubstituteVariables(label), _interactable.Value(), _targetBlock,
                            _startLabel.Value()};
    // A variable takes precedence and the price is then ignored. The menu gets a function and not
    // a number, so that the stat is read again when the option is tapped.
    if (_variable) {
        menu.AddStatFork(option, _requiredStat, _variable->Key, [stat = _variable] { return stat->Value(); });
    } else {
        menu.AddSimpleFork(option, _price, ItemId);
    }
}

QString Fork::GetSummary() const {
    if (!_targetBlock) {
        return "Error: No target block selected";
    }
    if (_text.key.isEmpty()) {
        return "Error: No button text selected";
    }
    return Engine::Localization::Translate(_text.key) + " : " + _targetBlock->BlockName;
}

} // namespace Narrex
