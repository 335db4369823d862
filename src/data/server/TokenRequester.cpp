#include "data/server/TokenRequester.h"

#include "data/database/DBProcessor.h"
#include "engine/async/Wait.h"
#include "engine/json/JsonText.h"
#include "platform/Locate.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IFunctions.h"
#include "platform/device/IDevice.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

using Engine::Json;
using Platform::Locate;

constexpr double RequestSeconds = 10;

Engine::Task<Json> CallTokenFunction() {
    auto& account = Locate<Platform::IPlayerAccount>();
    Json claim{{"uid", DBProcessor::GetUserID()}, {"token", Platform::NewUuid()}};
    if (account.IsSignedIn()) {
        claim["uid"] = account.PlayerId();
        claim["token"] = co_await account.AccessToken();
    }
    co_return co_await Locate<Platform::IFunctions>().Call("getCustomTokenCallable", claim);
}

} // namespace

Engine::Task<std::optional<QString>> TokenRequester::RequestCustomTokenAsync() {
    try {
        const Json result = co_await Engine::WithTimeout(CallTokenFunction(), RequestSeconds);
        if (const Json& token = Engine::Member(result, "token"); !token.is_null()) {
            co_return Engine::AsText(token);
        }
        if (result.contains("token")) {
            throw Engine::Error("The answer's \"token\" has no value.");
        }
        Engine::Log::Error("Invalid Firebase Functions response");
    } catch (const Engine::Error& error) {
        Engine::Log::Error("{0}", error.what());
    }
    co_return std::nullopt;
}

QString TokenRequester::GenerateGuestToken(const QString& uid) {
    return Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + '.' + Base64UrlEncode(Engine::ToText({{"sub", uid}})) +
           '.';
}

QString TokenRequester::Base64UrlEncode(const QString& input) {
    return input.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QString> TokenRequester::GetFingerprint() {
    try {
        return Locate<Platform::IDevice>().Fingerprint();
    } catch (const Engine::Error& error) {
        Engine::Log::Error("Failed get fingerprint: {0}", error.what());
        return std::nullopt;
    }
}

} // namespace Data
