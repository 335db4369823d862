#pragma once

#include "characters/fitting/HeroLook.h"
#include "engine/async/Event.h"
#include "ui/base/UIComponent.h"

namespace Data {
class ICurrencyService;
}

namespace Narrex {
class ICoinsPanelFactory;
}

namespace Characters {

/// The carousel's view. It shows what ChoiceMenuLogic gives it and passes taps and swipes on.
class ChoiceMenuUI : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString choiceType MEMBER _choiceType CONSTANT)
    Q_PROPERTY(QUrl background MEMBER _background CONSTANT)
    Q_PROPERTY(int count MEMBER _count CONSTANT)
    Q_PROPERTY(int position READ Position NOTIFY changed)
    Q_PROPERTY(QString choiceLabel READ Label NOTIFY changed)
    // Of these three previews, one at most is not empty.
    Q_PROPERTY(QStringList figureLayers READ FigureLayers NOTIFY changed)
    Q_PROPERTY(QUrl itemImage READ ItemImage NOTIFY changed)
    Q_PROPERTY(QUrl roomImage READ RoomImage NOTIFY changed)
    Q_PROPERTY(QString priceText READ PriceText NOTIFY changed)
    /// The entry is of a class that has a price, be it owned or not.
    Q_PROPERTY(bool paid READ IsPaid NOTIFY changed)
    Q_PROPERTY(bool bundle READ IsBundle NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)
    Q_PROPERTY(bool coinsShown MEMBER _coinsShown NOTIFY changed)
    Q_PROPERTY(bool submitted MEMBER _submitted NOTIFY changed)

public:
    struct Entry {
        int position = 0;
        Narrex::CharacterElements images;
        QString text;
        Narrex::PriceTypes type = Narrex::PriceTypes::FREE;
        int price = 0;
        bool interactable = false;
    };

    ChoiceMenuUI(Data::StoryAssetTypes kind, int count, const Engine::Sprite& background,
                 Narrex::ICoinsPanelFactory* coinsPanelFactory, Data::ICurrencyService& currencyService);

    Engine::Event<> NextChoiceClick;
    Engine::Event<> PreviousChoiceClick;
    Engine::Event<> SubmitButtonClick;

    void UpdateChoice(Entry entry);
    void UpdateChoiceLabel(const QString& text);
    /// Whether the arrows and swipes answer.
    void SetState(bool state) { _arrowsEnabled = state; }
    /// The bundle on show has been bought.
    void BuyAllChoice();
    /// Lets the coins be counted down, clears the controls away, celebrates and runs `callback`.
    void SubmitChoice(Engine::Action callback, std::optional<Smile> smile);

    Q_INVOKABLE void OnLeftButtonClicked() { RaiseArrow(PreviousChoiceClick); }
    Q_INVOKABLE void OnRightButtonClicked() { RaiseArrow(NextChoiceClick); }
    Q_INVOKABLE void OnSubmitButtonClicked() { SubmitButtonClick.Raise(); }

    int Position() const { return _entry.position; }
    QString Label() const { return _entry.text; }
    QStringList FigureLayers() const;
    QUrl ItemImage() const { return ShowsItem() ? _entry.images.Type.Url() : QUrl(); }
    QUrl RoomImage() const { return ShowsRoom() ? _entry.images.Type.Url() : QUrl(); }
    QString PriceText() const { return _entry.price > 0 ? QString::number(_entry.price) : QString(); }
    bool IsPaid() const { return _entry.type != Narrex::PriceTypes::FREE; }
    bool IsBundle() const { return _entry.type == Narrex::PriceTypes::BUNDLE; }
    bool IsInteractable() const { return _entry.interactable; }

Q_SIGNALS:
    void changed();

private:
    void OnCreated() override;
    bool ShowsItem() const { return IsBundle() || _kind == Data::StoryAssetTypes::UNUSABLE; }
    bool ShowsRoom() const { return !IsBundle() && _kind == Data::StoryAssetTypes::ROOM; }
    void RaiseArrow(const Engine::Event<>& event) const;
    void ShowCoins(bool shown);
    Engine::Task<> Celebrate(Engine::Action callback, std::optional<Smile> smile);

    Data::StoryAssetTypes _kind;
    int _count;
    QUrl _background;
    Narrex::ICoinsPanelFactory* _coinsPanelFactory;
    Data::ICurrencyService& _currencyService;
    QString _choiceType;
    Entry _entry;
    /// Made for the first entry that has a price.
    QPointer<Ui::UIComponent> _coinsPanel;
    bool _coinsShown = false;
    bool _arrowsEnabled = true;
    bool _submitted = false;
};

} // namespace Characters
