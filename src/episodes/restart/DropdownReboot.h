/*
 * Builds one button per option and reports the pick as a position in the list, not as an episode
 * or season number, so the creator must map it back.
 */
#pragma once

#include "episodes/restart/RebootButton.h"
#include "ui/base/UIElement.h"
#include "ui/factories/UIFactory.h"

namespace Episodes {

/// The list of episodes or seasons to restart from.
class DropdownReboot : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using OnChosen = std::function<void(int)>;
    using Factory = Ui::UIFactory<QStringList, OnChosen, DropdownReboot>;

    DropdownReboot(QStringList options, OnChosen action, RebootButton::Factory& rebootFactory)
        : _options(std::move(options)), _action(std::move(action)), _rebootFactory(rebootFactory) {}

    // The action runs before Close, while this element and the action it owns are still in use.
    void OnRebootButtonClick(int index) {
        Engine::Log::Warning("OnRebootButtonClick: {0}", index);
        _action(index);
        Close();
    }

private:
    void OnCreated() override {
        for (int index = 0; index < _options.size(); ++index) {
            Engine::Log::Warning("BuildEpisodeList: {0}", index);
            // The lambda copies the index, so each row reports its own position: three options
            // report 0, 1 and 2.
            _rebootFactory.Create(_options[index], [this, index] { OnRebootButtonClick(index); }, &Child("rows"));
        }
    }

    QStringList _options;
    OnChosen _action;
    RebootButton::Factory& _rebootFactory;
};

} // namespace Episodes
