/*
 * Holds one VariableInfo and shows it to QML through three read-only properties. Load replaces the
 * whole info at once, and a single signal refreshes all three.
 */
#pragma once

#include "story/assets/VariableInfo.h"
#include "ui/base/UIComponent.h"
#include "ui/factories/ComponentFactory.h"

namespace Episodes {

/// One stat line of the end screen.
class VariablePref : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    /// A localisation key.
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString value READ Value NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<Narrex::VariableInfo, VariablePref>;

    explicit VariablePref(Narrex::VariableInfo info) : _variableInfo(std::move(info)) {}

    void Load(Narrex::VariableInfo info) {
        _variableInfo = std::move(info);
        // Emitted after the new info is in place, because bindings read the getters again as soon
        // as they are notified.
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

protected:
    // Protected, so that derived lines such as AdsStories can reach it.
    Narrex::VariableInfo _variableInfo;

private:
    QString Description() const { return _variableInfo.description; }
    QString Value() const { return _variableInfo.value; }
    QUrl Icon() const { return _variableInfo.icon.Url(); }
};

} // namespace Episodes
