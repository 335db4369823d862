#include "shell/inbox/NotificationDeveloper.h"

#include "data/records/Player.h"
#include "engine/content/AssetSet.h"
#include "engine/json/Record.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

NotificationDeveloper::NotificationDeveloper()
    : _entries(Engine::FromJson<std::vector<NotificationList>>(
          Engine::ReadJsonFile(Engine::Shipped("menu/developer_notices")))) {}

void NotificationDeveloper::OnFirstFrame() {
    for (const NotificationList& entry : _entries) {
        if (!std::exchange(Data::Player::GetValueNotification(entry.key).value, true)) {
            Ui::ModalManager::Show(entry.specificPlatform ? entry.keyLocalizationAndroid : entry.key, {{"ОК"}});
        }
    }
}

} // namespace Shell
