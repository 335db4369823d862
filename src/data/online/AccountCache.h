#pragma once

#include "data/storage/SecureFile.h"
#include "platform/account/IPlayerAccount.h"

namespace Data {

struct LocalConfigService;

/// Keeps the device's account in the preferences, its token sealed like a secure file.
class AccountCache final : public Platform::IAccountCache {
public:
    explicit AccountCache(const LocalConfigService& config);

    std::optional<QString> PlayerId() const override;
    QString RefreshToken() const override;
    void Store(const QString& playerId, const QString& refreshToken) override;

private:
    SecureFile::Keys _keys;
};

} // namespace Data
