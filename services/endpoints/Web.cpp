/*
 * Answers small lookups of the time and the country, and a probe. The time comes from the signer's
 * clock and the country from the options, so each backup service gives the same facts as its main
 * one, under another path or field name.
 */
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

#include <QDateTime>

namespace Services {
namespace {

QDateTime Now(const Backstage& backstage) {
    return QDateTime::fromSecsSinceEpoch(backstage.signer.Now(), Qt::UTC);
}

Response At(const QString& path, const Request& request, const Json& answer) {
    if (request.path != path) {
        throw Refusal::NotFound();
    }
    return Response::Of(answer);
}

} // namespace

Response ServeTime(Backstage& backstage, const Request&) {
    return Response::Of({{"datetime", Now(backstage).toString(Qt::ISODate)}});
}

Response ServeBackupTime(Backstage& backstage, const Request& request) {
    // UTC like ServeTime, but without the T and the closing Z that Qt::ISODate writes.
    return At("/v2.1/get-time-zone", request, {{"formatted", Now(backstage).toString("yyyy-MM-dd HH:mm:ss")}});
}

Response ServeGeoLocation(Backstage& backstage, const Request& request) {
    return At("/json/", request, {{"country_code", backstage.options.country}});
}

Response ServeBackupGeoLocation(Backstage& backstage, const Request& request) {
    return At("/json/", request, {{"countryCode", backstage.options.country}});
}

Response ServeProbe(Backstage&, const Request&) {
    // A default Response, whatever the path.
    return {};
}

} // namespace Services
