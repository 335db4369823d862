#pragma once

#include "data/online/ConnectivityManager.h"
#include "engine/scene/SceneObject.h"

#include <QQuickItem>

namespace Shell {

/// While the player plays offline, shows the first of its items in place of all the others.
class OfflineIndicatorService : public Engine::SceneObject {
public:
    OfflineIndicatorService(QList<QQuickItem*> items, const Data::ConnectivityManager& connectivity)
        : _items(std::move(items)), _connectivity(connectivity) {}

private:
    void OnCreated() override {
        if (_connectivity.ForceOfflineMode) {
            for (QQuickItem* item : _items) {
                item->setVisible(item == _items.first());
            }
        }
    }

    QList<QQuickItem*> _items;
    const Data::ConnectivityManager& _connectivity;
};

} // namespace Shell
