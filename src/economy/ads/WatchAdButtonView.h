#pragma once

#include "economy/ads/WatchAdLogic.h"
#include "ui/factories/ComponentFactory.h"

namespace Ui {
class UIBuildGuard;
}

namespace Economy {

/// The button that trades a watched ad for coins. It answers a tap in every state, if only to explain itself.
class WatchAdButtonView : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(bool ready MEMBER _ready NOTIFY changed)
    Q_PROPERTY(QString buttonText MEMBER _buttonText NOTIFY changed)
    Q_PROPERTY(QString availableAdsText MEMBER _availableAdsText NOTIFY changed)
    Q_PROPERTY(int reward MEMBER _reward CONSTANT)

public:
    using Factory = Ui::ComponentFactory<WatchAdButtonView>;

    WatchAdButtonView(Engine::Container& context, Data::GameBalance& balance, Ui::UIBuildGuard& buildGuard);

    Q_INVOKABLE void Click();

Q_SIGNALS:
    void changed();

protected:
    virtual void UpdateTexts(const WatchAdLogic::State& state);

    QString _buttonText;

private:
    void OnFirstFrame() override { _logic->InitializeAsync(); }
    void OnDestroyed() override { _logic->Dispose(); }
    void UpdateUI(const WatchAdLogic::State& state);

    std::unique_ptr<WatchAdLogic> _logic;
    Ui::UIBuildGuard& _buildGuard;
    int _reward;
    bool _ready = false;
    QString _availableAdsText;
};

/// The bonus menu's form, which has room for the label and the countdown side by side.
class WatchAdBonusView : public Economy::WatchAdButtonView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString countingDownText MEMBER _countingDownText NOTIFY countingDownChanged)

public:
    using Factory = Ui::ComponentFactory<WatchAdBonusView>;
    using WatchAdButtonView::WatchAdButtonView;

Q_SIGNALS:
    void countingDownChanged();

private:
    void UpdateTexts(const WatchAdLogic::State& state) override;

    QString _countingDownText;
};

} // namespace Economy
