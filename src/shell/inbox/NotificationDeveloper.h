#pragma once

#include "engine/json/RecordFields.h"
#include "engine/scene/SceneObject.h"

namespace Shell {

/// One message from the developers.
struct NotificationList {
    /// Its identity and, unless `specificPlatform`, its localisation key.
    QString key;
    bool specificPlatform = false;
    QString keyLocalizationAndroid;
    QString keyLocalizationIOS;
    RECORD_FIELDS(key, specificPlatform, keyLocalizationAndroid, keyLocalizationIOS)
};

/// Shows each message once to each player. That it was shown is stored with the next write of the player's record.
class NotificationDeveloper : public Engine::SceneObject {
public:
    /// The messages of content/menu/developer_notices.json.
    NotificationDeveloper();
    explicit NotificationDeveloper(std::vector<NotificationList> entries) : _entries(std::move(entries)) {}

private:
    void OnFirstFrame() override { Start(ShowUnseen()); }
    Engine::Task<> ShowUnseen();

    std::vector<NotificationList> _entries;
};

} // namespace Shell
