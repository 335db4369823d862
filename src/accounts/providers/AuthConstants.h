#pragma once

#include "platform/account/IPlayerAccount.h"

namespace Accounts::AuthConstants {

inline constexpr auto VKProviderId = "kywz-wl-ge";

/// From a button's key to the provider's id in the account service. A key that is missing stands for itself.
inline const QMap<QString, QString> ProviderKeyMap{
    {"VK", VKProviderId},
    {"GooglePlay", Platform::Providers::GooglePlayGames},
    {"Google", Platform::Providers::Google},
    {"Apple", Platform::Providers::Apple},
};

} // namespace Accounts::AuthConstants
