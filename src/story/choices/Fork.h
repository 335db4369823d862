#pragma once

#include "story/choices/PriceTypes.h"
#include "story/engine/Command.h"
#include "story/engine/ILocalizable.h"

namespace Narrex {

class MenuDialog;

/// Adds something to the open menu. While reversing it takes the menu away instead, and once an option has been chosen
/// it stops its block, which the chosen one has replaced.
class MenuCommand : public Command {
protected:
    virtual void AddTo(MenuDialog& menu) = 0;
    /// Seconds before it does.
    virtual double Delay() const { return 0; }

private:
    void OnEnter() final { StartRoutine(Run()); }
    Engine::Task<> Run();
};

/// One option: free, paid for in coins, or open only to a reader whose stat is high enough.
class Fork final : public MenuCommand, public ILocalizable {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;
    QString GetSummary() const override;
    bool MayCallBlock(const Block& block) const { return &block == _targetBlock; }
    void SetBlock(Block* block) { _targetBlock = block; }
    void SetPrice(PriceTypes price) { _price = price; }

    QString GetStandardText() const override { return _text.key; }
    void SetStandardText(const QString& text) override { _text.key = text; }
    QString GetDescription() const override { return _description; }
    QString GetStringId() const override {
        return Engine::Format("MENU.{0}.{1}", GetFlowchartLocalizationId(), ItemId);
    }

private:
    void AddTo(MenuDialog& menu) override;
    double Delay() const override { return 0.1; }

    TextKey _text;
    PriceTypes _price = PriceTypes::FREE;
    IntegerVariable* _variable = nullptr;
    int _requiredStat = 0;
    QString _description;
    Block* _targetBlock = nullptr;
    StringData _startLabel;
    bool _hideIfVisited = false;
    BooleanData _interactable{true};
    BooleanData _hideThisOption{false};
};

} // namespace Narrex
