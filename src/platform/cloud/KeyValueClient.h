#pragma once

#include "platform/cloud/IKeyValueStore.h"

namespace Platform {

struct Endpoints;
class IPlayerAccount;

class KeyValueClient final : public IKeyValueStore {
public:
    KeyValueClient(const Endpoints& endpoints, IPlayerAccount& account);

    Engine::Task<std::optional<Engine::Json>> Load(QString key) override;
    Engine::Task<> Save(QString key, Engine::Json value) override;
    Engine::Task<> Delete(QString key) override;

private:
    QString _url;
    IPlayerAccount& _account;
};

} // namespace Platform
