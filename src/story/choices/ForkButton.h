#pragma once

#include "engine/async/Event.h"
#include "ui/base/Widget.h"

namespace Narrex {

/// One option of a menu.
class ForkButton : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(QString text READ ForkText NOTIFY contentChanged)
    Q_PROPERTY(QString priceText READ PriceText NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap sprites READ Sprites NOTIFY contentChanged)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY contentChanged)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY selectedChanged)

public:
    struct Content {
        QString text;
        /// Empty for a free option, which has no badge.
        QString priceText;
        QVariantMap sprites;
        bool interactable = true;
        /// The name of the block by which a countdown finds this option.
        QString TargetBlock;
        Engine::Action onTap;
    };

    void Setup(Content content) {
        _content = std::move(content);
        SetSelected(false);
        SetInteractable(true);
    }

    QString ForkText() const { return _content.text; }
    QString PriceText() const { return _content.priceText; }
    QVariantMap Sprites() const { return _content.sprites; }
    bool IsInteractable() const { return _content.interactable && !_held; }
    QString TargetBlock() const { return _content.TargetBlock; }
    /// An option that was set up as not interactable stays so.
    void SetInteractable(bool interactable) {
        _held = !interactable;
        Q_EMIT contentChanged();
    }

    void SetSelected(bool selected) { setProperty("selected", selected); }

    Q_INVOKABLE void Tap() const {
        if (IsActiveSelf()) {
            Engine::Guarded(Engine::Action(_content.onTap));
        }
    }

Q_SIGNALS:
    void contentChanged();
    void selectedChanged();

private:
    Content _content;
    bool _held = false;
    bool _selected = false;
};

} // namespace Narrex
