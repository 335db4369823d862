/*
 * Maps identifiers to plain functions, each of which makes a modal of one class.
 */
#include "ui/modal/ModalDatabase.h"

#include "data/gamedata/GameBalance.h"
#include "ui/modal/GenericModal.h"
#include "ui/modal/InfoModal.h"

namespace Ui {
namespace {

// Gives both classes the one signature of ModalTemplate; what else a constructor needs, such as
// GenericModal's balance, comes from the context.
template <class Kind>
std::unique_ptr<Modal> Make(Engine::Container& context, GenericModalContent content, ModalButtons buttons) {
    return context.Make<Kind>(std::move(content), std::move(buttons));
}

} // namespace

ModalDatabase ModalDatabase::Shipped() {
    return {{{"Default", Make<GenericModal>}, {"Info", Make<GenericModal>}, {"Toast", Make<InfoModal>}}};
}

ModalTemplate ModalDatabase::GetModal(const QString& identifier) const {
    // The match is exact, including case, and the first of two equal identifiers wins.
    const auto found = std::ranges::find(modalData, identifier, &ModalData::identifier);
    return found == modalData.end() ? nullptr : found->modalTemplate;
}

} // namespace Ui
