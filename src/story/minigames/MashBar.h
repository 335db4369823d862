/*
 * Joins the tapping game's rules to its QML view. The first frame starts the round as a task of
 * the screen, and QML follows it through properties. Value, end and win are read from the rules on
 * demand, so there is no second copy of them to keep in step.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "story/minigames/MashBarLogic.h"
#include "ui/factories/UIFactory.h"

namespace Narrex {

class Block;

/// The tapping game's screen. It counts down, plays one round and starts the block that the player has earned.
class MashBar : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(double value READ GetSliderValue NOTIFY changed)
    Q_PROPERTY(double maximum READ GetSliderMaxValue CONSTANT)
    Q_PROPERTY(bool isReversed MEMBER _isReversed CONSTANT)
    Q_PROPERTY(bool over READ IsOver NOTIFY changed)
    Q_PROPERTY(bool won READ IsWon NOTIFY changed)
    Q_PROPERTY(QString countdownText MEMBER _countdownText NOTIFY countdownTextChanged)

public:
    // The types before the last one are the constructor's arguments in their order, so both lists
    // have to change together. Two doubles and two blocks stand side by side, and swapping either
    // pair would still compile.
    struct Factory : Ui::UIFactory<double, double, bool, Block*, Block*, MashBar> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
    };

    MashBar(double decayRate, double pressStep, bool isReversed, Block* successBlock, Block* failureBlock)
        : _logic(decayRate, pressStep, isReversed),
          _isReversed(isReversed),
          _successBlock(successBlock),
          _failureBlock(failureBlock) {}

    bool IsScreen() const override { return true; }
    Q_INVOKABLE void OnButtonClicked();

    /// Runs a task that ends with the screen.
    Engine::Future<> StartLogicRoutine(Engine::Task<> routine) { return Start(std::move(routine)); }
    void CloseScreen() { Close(); }

    double GetSliderValue() const { return _logic.Value(); }
    // Not a WRITE accessor of the value property, so QML can read the value but not set it through
    // that.
    void SetSliderValue(double value);
    double GetSliderMinValue() const { return MashBarLogic::Minimum; }
    double GetSliderMaxValue() const { return MashBarLogic::Maximum; }
    bool IsOver() const { return _logic.IsOver(); }
    bool IsWon() const { return _logic.IsWon(); }

Q_SIGNALS:
    // Serves value, over and won together, since one tap can change all three.
    void changed();
    void countdownTextChanged();

private:
    void OnFirstFrame() override { StartLogicRoutine(Run()); }
    Engine::Task<> Run();
    Engine::Task<> StartCountdown(QQuickItem* text);
    /// Lets the words grow out of nothing.
    Engine::Sequence Pop(QQuickItem& text, const QString& words, double fadeSeconds, Engine::Motion growth);

    MashBarLogic _logic;
    // The copy that QML reads. The rules keep their own.
    bool _isReversed;
    // Neither block is owned here. SetMashBar creates the screen only when both are set, and the
    // result picks the one to go on with.
    Block* _successBlock;
    Block* _failureBlock;
    QString _countdownText;
};

} // namespace Narrex
