/*
 * Lays override keys over the shipped JSON defaults, which thereby fix both the keys that exist
 * and the kind of value each holds. Override checks the outermost value and leaves the walk to
 * Merge, which calls itself for nested objects so that their other keys keep their defaults.
 */
#include "engine/core/Config.h"

namespace Engine {
namespace {

void Merge(Json& values, const Json& overrides, const QString& source, const std::string& prefix) {
    for (const auto& [key, value] : overrides.items()) {
        const auto known = values.find(key);
        if (known == values.end()) {
            throw Error("{0}: unknown key \"{1}{2}\"; config/default.json lists the keys", source, prefix, key);
        }
        // Integers and fractions both count as "number", so 5 may replace 0.5, but the text "5"
        // may not.
        if (std::string_view(known->type_name()) != value.type_name()) {
            throw Error("{0}: \"{1}{2}\" must be a JSON {3}", source, prefix, key, known->type_name());
        }
        if (value.is_object()) {
            Merge(*known, value, source, prefix + key + "/");
        } else {
            *known = value;
        }
    }
}

} // namespace

Config Config::Defaults() {
    return Config(ReadJsonFile(":/config/default.json"));
}

void Config::Override(const Json& overrides, const QString& source) {
    if (!overrides.is_object()) {
        throw Error("{0}: the configuration must be a JSON object", source);
    }
    Merge(_values, overrides, source, {});
}

const Json& Config::At(std::string_view path) const {
    // A JSON pointer begins with a slash: "endpoints/dataServer" is looked up as
    // "/endpoints/dataServer". A path that leads nowhere throws.
    return _values.at(Json::json_pointer(fmt::format("/{}", path)));
}

} // namespace Engine
