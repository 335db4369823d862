/*
 * Redeems a typed code: it waits for a connection, has the checker judge the code, then grants the
 * reward or tells why not. ShowInput starts the chain and keeps its future in _submission, so a
 * call made while one submission runs is dropped, not queued.
 */
#include "economy/promo/PromocodeChecker.h"

#include "economy/common/Rewards.h"
#include "engine/localization/Localization.h"
#include "platform/account/IPlayerAccount.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/ModalManager.h"
#include "ui/modal/Prompts.h"

namespace Economy {

using Engine::Task;
using Engine::Localization::Translate;
using Ui::ModalManager;

void PromocodeChecker::ShowInput(const QString& code) {
    if (!_submission.IsRunning()) {
        _submission = Start(ConnectedAsync(code));
    }
}

Task<> PromocodeChecker::ConnectedAsync(QString code) {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    co_await Ui::WaitForConnection(_connectivity);
    co_await PromoAsync(code);
}

Task<> PromocodeChecker::PromoAsync(QString code) {
    const std::optional<PromocodeData> promocode = co_await Check(code);
    if (!promocode) {
        ModalManager::Show("Promocode.VPN", {{"OK"}});
    } else if (promocode->Error) {
        ShowPromocodeInvalid();
    } else {
        co_await ApplyPromocode(*promocode);
    }
}

// A signed-out player and a raised error both give an empty result, so PromoAsync has one message
// for them. A code that was checked and refused comes back as a value with Error set.
Task<std::optional<PromocodeData>> PromocodeChecker::Check(QString code) {
    try {
        if (_account.IsSignedIn()) {
            co_return co_await _checker.CheckPromocode(code);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("[PromocodeChecker] The check failed: {0}", error.what());
    }
    co_return std::nullopt;
}

Task<> PromocodeChecker::ApplyPromocode(PromocodeData promocode) {
    Q_EMIT redeemed();
    QString text = Translate("promoAdd");
    // A zero amount gets no line: 5 energy and 0 coins list the energy alone.
    for (const auto& [key, amount] : {std::pair{"Store.Energy", promocode.Energy}, {"Store.Coins", promocode.Coins}}) {
        if (amount != 0) {
            text += Engine::Format("\n{0}: {1}", Translate(key), amount);
        }
    }
    // Awaited before the sound and the message, so a grant that raises an error is not followed by
    // congratulations.
    co_await Grant(_currency, promocode.Coins, promocode.Energy);
    PlayEffect("reward");
    ModalManager::Show("Congratulations", text, {{"OK"}});
}

void PromocodeChecker::ShowPromocodeInvalid() {
    ModalManager::Show("promoNo", {{"OK"}});
}

} // namespace Economy
