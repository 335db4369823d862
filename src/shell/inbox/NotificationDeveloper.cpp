#include "shell/inbox/NotificationDeveloper.h"

#include "data/records/Player.h"
#include "engine/async/Wait.h"
#include "engine/content/AssetSet.h"
#include "engine/json/Record.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

NotificationDeveloper::NotificationDeveloper()
    : _entries(Engine::FromJson<std::vector<NotificationList>>(
          Engine::ReadJsonFile(Engine::Shipped("menu/developer_notices")))) {}

Engine::Task<> NotificationDeveloper::ShowUnseen() {
    for (const NotificationList& entry : _entries) {
        if (!std::exchange(Data::Player::GetValueNotification(entry.key).value, true)) {
            Ui::ModalManager::Show(entry.specificPlatform ? entry.keyLocalizationAndroid : entry.key, {{"ОК"}});
            // Requests of one frame would open on top of each other: a modal counts as open from its first frame.
            co_await Engine::NextFrame();
            co_await Engine::WaitUntil([] { return !Ui::Modal::IsAnyOpen(); });
        }
    }
}

} // namespace Shell
