/*
 * Answers three services: callable functions, a key-value store for each account, and analytics
 * events. Apart from the custom token function, everything here first identifies the caller by the
 * bearer token. Stored values and reports go to the Backstage database as JSON text.
 */
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

namespace Services {
namespace {

Json CallFunction(Backstage& backstage, const Request& request, const Json& arguments) {
    if (request.path == "/getCustomTokenCallable") {
        // Comes before the bearer check because the proof is in the arguments. With no fingerprint
        // to match, an account's id is admitted only by its own access token, and an id without an
        // account is admitted as it stands.
        const Caller caller =
            backstage.gatekeeper.Admit(Required(arguments, "uid"), Required(arguments, "token"), /*fingerprint*/ {});
        return {{"token", backstage.signer.Sign(Audience::CustomToken, caller.Claims())}};
    }
    const Caller caller = backstage.gatekeeper.Identify(Audience::Access, request.bearer);
    if (request.path == "/ServerTimeModule") {
        return std::chrono::floor<std::chrono::milliseconds>(backstage.clock.Now().time_since_epoch()).count();
    }
    if (request.path == "/FeedbackModule/SubmitFeedbackAsync") {
        // "account" comes from the verified token, while "userId" is only what the client states,
        // so the two can differ.
        backstage.Report("feedback", {{"account", caller.userId},
                                      {"userId", Engine::TextOf(arguments, "userId")},
                                      {"message", Engine::TextOf(arguments, "message")}});
        return nullptr;
    }
    throw Refusal::NotFound();
}

} // namespace

Response ServeFunctions(Backstage& backstage, const Request& request) {
    // Arguments arrive under "data" and the outcome leaves under "result", which is null for
    // feedback.
    return Response::Of({{"result", CallFunction(backstage, request, Engine::Member(request.Posted(), "data"))}});
}

Response ServeKeyValue(Backstage& backstage, const Request& request) {
    const QString account = backstage.gatekeeper.Identify(Audience::Access, request.bearer).userId;
    const Json body = request.Posted();
    const QString key = Required(body, "key");
    Database& database = backstage.database;
    Json answer = Json::object();
    if (request.path == "/load") {
        // A key with no row is no error: the answer simply lacks "value".
        if (const auto value =
                database.Find("SELECT value FROM playerValues WHERE account = ? AND key = ?", {account, key})) {
            answer["value"] = Engine::ParseJson(*value);
        }
    } else if (request.path == "/save") {
        database.Run("REPLACE INTO playerValues VALUES (?, ?, ?)",
                     {account, key, Engine::ToText(Engine::Member(body, "value"))});
    } else if (request.path == "/delete") {
        database.Run("DELETE FROM playerValues WHERE account = ? AND key = ?", {account, key});
    } else {
        throw Refusal::NotFound();
    }
    return Response::Of(answer);
}

Response ServeAnalytics(Backstage& backstage, const Request& request) {
    // Called only for the refusal it raises. The account is not stored with the event.
    backstage.gatekeeper.Identify(Audience::Access, request.bearer);
    // Checked before the body is parsed, so an oversized event costs no parsing and stores
    // nothing.
    if (request.body.size() > MaxEventBytes) {
        throw Refusal(413, Engine::Format("An event holds at most {0} bytes", MaxEventBytes));
    }
    const Json event = request.Posted();
    backstage.Report("analytics",
                     {{"name", Required(event, "name")}, {"parameters", Engine::Member(event, "parameters")}});
    return Response::Of(Json::object());
}

} // namespace Services
