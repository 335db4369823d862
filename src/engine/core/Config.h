#pragma once

#include "engine/json/Json.h"

namespace Engine {

/// The program's configuration: the shipped defaults with a file's keys laid over them.
class Config {
public:
    explicit Config(Json values) : _values(std::move(values)) {}

    /// The shipped config/default.json.
    static Config Defaults();

    /// Replaces single keys, also inside objects. Raises an error, naming `source`, for a key that the defaults lack
    /// and for a value of another kind than its default.
    void Override(const Json& overrides, const QString& source);

    /// The value at a path such as "endpoints/dataServer".
    const Json& At(std::string_view path) const;
    QString Text(std::string_view path) const { return At(path).get<QString>(); }
    bool Flag(std::string_view path) const { return At(path).get<bool>(); }

private:
    Json _values;
};

} // namespace Engine
