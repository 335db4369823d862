#pragma once

#include "characters/wardrobe/AssetLogic.h"
#include "ui/base/UIComponent.h"

namespace Characters {

/// What the wardrobe and the creation screen share: the hero, the tabs, stepping, and the way out.
class UIHandler : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QUrl background MEMBER _background CONSTANT)
    Q_PROPERTY(QStringList layers MEMBER _layers NOTIFY changed)
    Q_PROPERTY(QString choiceLabel MEMBER _choiceLabel NOTIFY changed)
    Q_PROPERTY(int position MEMBER _position NOTIFY changed)
    Q_PROPERTY(int count MEMBER _count NOTIFY changed)
    /// True once the player has submitted or closed; nothing answers after that.
    Q_PROPERTY(bool leaving MEMBER _leaving NOTIFY changed)

public:
    Q_INVOKABLE void NextChoice();
    Q_INVOKABLE void PrevChoice();
    Q_INVOKABLE void Submit();

Q_SIGNALS:
    void changed();

protected:
    UIHandler(const Narrex::CharacterDB& db, const Engine::Sprite& background)
        : _db(db), _background(background.Url()) {}

    virtual AssetLogic& Logic() = 0;
    /// The first that is open of body, clothes and hair, or else the accessory.
    virtual Data::StoryAssetTypes FirstSlot();
    /// Runs when the sparks that follow a submit or a close have gone.
    virtual void Return() = 0;

    bool IsLeaving() const { return _leaving; }
    void Leave();

    const Narrex::CharacterDB& _db;

private:
    void OnCreated() override;
    void InitializeLogic();
    void UpdateUIOnSlotChange(Data::StoryAssetTypes slot, int id);

    QUrl _background;
    QStringList _layers;
    QString _choiceLabel;
    int _position = -1;
    int _count = 0;
    bool _leaving = false;
};

} // namespace Characters
