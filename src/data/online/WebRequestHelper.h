#pragma once

#include "engine/async/Task.h"

#include <QStringList>

namespace Data {

class WebRequestHelper {
public:
    /// The body; nothing when it is late. A request that fails in time raises its error.
    static Engine::Task<std::optional<QString>> GetJsonAsync(QString url, int timeoutSeconds);

    /// The value, as text, of the first of these keys that the JSON object has.
    static std::optional<QString> ExtractValue(const QString& json, const QStringList& keys);
};

} // namespace Data
