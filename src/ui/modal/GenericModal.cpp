/*
 * Prepares a modal's translated body and its buttons, and runs a button's callback on a click.
 */
#include "ui/modal/GenericModal.h"

#include "data/gamedata/GameBalance.h"
#include "engine/localization/Localization.h"

namespace Ui {

// The base takes the content over first, so the body is read from _modalContent, not from the
// moved parameter. Without a balance, {0} is filled with empty text.
GenericModal::GenericModal(GenericModalContent content, ModalButtons buttons, Data::GameBalance* balance)
    : Modal(std::move(content), std::move(buttons)),
      _body(Engine::Localization::Translate(_modalContent.Body,
                                            balance ? QString::number(balance->GetAdRewardCount()) : QString())) {
    if (_modalButton.size() > ButtonSlots) {
        Engine::Log::Error("Maximum number of buttons of this modal is {0}. But {1} ModalButton was given. To display "
                           "all buttons increase the size of the button array to at least {1}",
                           ButtonSlots, _modalButton.size());
        // The first three buttons stay; of five, the last two are dropped.
        _modalButton.resize(ButtonSlots);
    }
}

QStringList GenericModal::ButtonKeys() const {
    QStringList keys;
    for (const ModalButton& button : _modalButton) {
        keys.append(button.Text);
    }
    return keys;
}

void GenericModal::Click(int slot) {
    ModalButton& button = _modalButton.at(slot);
    // The callback is taken out before it runs, so a second tap on a button that leaves the modal
    // open does not run it again.
    if (const Engine::Action callback = std::exchange(button.Callback, {})) {
        Engine::Guarded(callback);
    }
    if (button.CloseModalOnClick) {
        Close();
    }
}

} // namespace Ui
