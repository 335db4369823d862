/*
 * Answers sign-in from the configuration alone, and fetches the server code over HTTP in a task
 * that _owner holds. Authenticate calls back before it returns, while RequestServerSideAccess may
 * answer later.
 */
#include "platform/store/TestStoreSignIn.h"

#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

TestStoreSignIn::TestStoreSignIn(const Endpoints& endpoints, IHttpClient& http) : _endpoints(endpoints), _http(http) {}

void TestStoreSignIn::Authenticate(std::function<void(StoreSignInStatus)> answer) {
    answer(_endpoints.storePlayer.isEmpty() ? StoreSignInStatus::Canceled : StoreSignInStatus::Success);
}

void TestStoreSignIn::RequestServerSideAccess(std::function<void(const QString&)> answer) {
    _owner.Start(FetchCode(std::move(answer)));
}

Engine::Task<> TestStoreSignIn::FetchCode(std::function<void(const QString&)> answer) {
    QString code;
    try {
        const auto request =
            HttpRequest::WithJson(_endpoints.storeAuth + "/code", {{"player", _endpoints.storePlayer}});
        code = Engine::TextOf(co_await _http.FetchJson(request), "code");
    } catch (const Engine::Error& error) {
        Engine::Log::Warning("[Store] No code: {0}", error.what());
    }
    // Outside the try, so a failed request still answers, with an empty code, and an error from
    // the callback is not logged as a failed fetch.
    answer(code);
}

} // namespace Platform
