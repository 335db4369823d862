/*
 * Posts JSON text and returns the answer, trying again after HTTP errors and timeouts for as long
 * as the caller asked for a loop. Other engine errors end the tries at once, because the loop is
 * left by break. Every way out without an answer leads to the one throw at the end, so callers
 * have a single error type to expect from failed requests.
 */
#include "data/online/NetworkRequestHandler.h"

#include "engine/async/Wait.h"
#include "platform/Locate.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/Url.h"

namespace Data {

Engine::Task<QString> NetworkRequestHandler::SendPostAsync(QString url, QString rawData, Progress progress, bool isLoop,
                                                           bool isWait, int timeout) {
    Platform::HttpRequest request{url, "POST", {{"Content-Type", "application/json"}}, rawData.toUtf8()};
    request.timeoutSeconds = timeout;
    if (progress) {
        // An unknown total is reported as 0, which avoids a division by zero; 150 of 600 gives
        // 0.25.
        request.onProgress = [progress](double received, double total) { progress(total > 0 ? received / total : 0); };
    }
    const QString shownUrl = Platform::WithoutQuery(url);
    int failures = 0;
    do {
        // Carries the reason out of the handlers, since co_await is not allowed inside a catch
        // block and the pause has to come after it.
        QString failure;
        try {
            co_return QString::fromUtf8(co_await Platform::Locate<Platform::IHttpClient>().Fetch(request));
        } catch (const Platform::HttpError& error) {
            failure = error.what();
        } catch (const Engine::TimedOut& error) {
            failure = error.what();
        } catch (const Engine::Error& error) {
            Engine::Log::Error("[NetworkRequestHandler] Request error: {0}. Url: {1}", error.what(), shownUrl);
            break;
        }
        Engine::Log::Error("[Network] POST failed: {0} | {1}", failure, shownUrl);
        if (isWait) {
            // The factor is 1, 2, 4, 6, 8 and so on, so the pauses are 300, 600, 1200, 1800 and
            // 2400 ms, and stay at 2400 from then on.
            const int delay = std::min(_delayRequest * std::max(1, 2 * failures++), _maxDelay);
            co_await Engine::Delay(delay / 1000.0, Engine::TimeBase::Unscaled);
        }
    } while (isLoop);
    throw Engine::TimedOut(Engine::Format("[NetworkRequestHandler] POST request failed after retries: {0}", shownUrl));
}

Engine::Task<QString> NetworkRequestHandler::CreatePostAsync(QString url, Engine::Json obj, Progress progress,
                                                             bool isLoop, bool isWait, int timeout) {
    return SendPostAsync(url, Engine::ToText(obj), progress, isLoop, isWait, timeout);
}

} // namespace Data
