/*
 * Reads single JSON values into C++ types and finds the members and list elements they come from.
 * The templates of the header walk a record's fields with TakeName, fetch each member with
 * FindMember and end in a ReadScalar overload or, for lists, ElementsOf. Lenient reading also
 * accepts names in another case and quoted values. A value that does not fit goes to
 * FailExpecting, before the target has been changed.
 */
#include "engine/json/Record.h"

#include <cmath>

namespace Engine {

QString ToIndentedText(const Json& json) {
    return QString::fromStdString(json.dump(2, ' ', false, Json::error_handler_t::replace));
}

// An exact name wins wherever it stands; "Coins" serves for "coins" only in lenient reading and
// when "coins" is absent. Among several such names the first in the object is taken. The pointer
// leads into `object`.
const Json* FindMember(const Json& object, std::string_view key, Reading reading) {
    if (const auto exact = object.find(key); exact != object.end()) {
        return &*exact;
    }
    if (reading == Reading::Lenient) {
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
            if (QByteArrayView(name).compare(QByteArrayView(key), Qt::CaseInsensitive) == 0) {
                return &value;
            }
        }
    }
    return nullptr;
}

namespace Detail {
namespace {

/// Keeps a few bytes of input from asking for a huge list.
constexpr unsigned MaxSparseIndex = 999;

bool IsQuoted(const Json& json, Reading reading) {
    return reading == Reading::Lenient && json.is_string();
}

template <class Integer>
Integer ReadInteger(const Json& json, Reading reading) {
    std::optional<std::int64_t> number;
    if (json.is_number_float()) {
        const auto real = json.get<double>();
        // 3.0 passes and 3.5 does not. The bound comes before the cast, which is undefined for a
        // double outside the integer's range; infinity and NaN fail here too.
        if (std::trunc(real) == real && std::abs(real) < 0x1p63) {
            number = static_cast<std::int64_t>(real);
        }
    } else if (json.is_number_unsigned()) {
        // Above the signed maximum, the conversion would wrap to a negative number.
        if (std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
            number = json.get<std::int64_t>();
        }
    } else if (json.is_number()) {
        number = json.get<std::int64_t>();
    } else if (bool parsed = false; IsQuoted(json, reading)) {
        if (const std::int64_t quoted = json.get<QString>().toLongLong(&parsed); parsed) {
            number = quoted;
        }
    }
    // Every branch goes through 64 bits, so the narrower type is checked once, here: 3000000000
    // fits std::int64_t but not a 32-bit int.
    if (!number || !std::in_range<Integer>(*number)) {
        FailExpecting("a whole number in range", json);
    }
    return static_cast<Integer>(*number);
}

} // namespace

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "coins, energy" the name is "coins", and 7 characters go, leaving "energy". After the
    // last name the search finds nothing, and std::min turns that into the whole length, leaving
    // an empty view.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

std::vector<const Json*> ElementsOf(const Json& list) {
    static const Json dropped;
    std::vector<const Json*> elements;
    if (list.is_array()) {
        for (const Json& element : list) {
            elements.push_back(&element);
        }
    } else if (list.is_object()) {
        for (const auto& [key, element] : list.get_ref<const Json::object_t&>()) {
            bool isIndex = false;
            const std::size_t index = QByteArrayView(key).toUInt(&isIndex);
            if (!isIndex || index > MaxSparseIndex) {
                FailExpecting("a list", list);
            }
            // {"0": a, "2": b} gives three elements, the middle one pointing to the shared null.
            // Keys may come in any order, since std::max never lets the list shrink.
            elements.resize(std::max(elements.size(), index + 1), &dropped);
            elements[index] = &element;
        }
    } else if (!list.is_null()) {
        FailExpecting("a list", list);
    }
    return elements;
}

void FailExpecting(const char* expected, const Json& found) {
    // Names the type found but not its value. ReadFields puts the field's name in front, once for
    // each level of nesting.
    throw JsonError("expected {0}, found {1}", expected, found.type_name());
}

void ReadScalar(const Json& json, bool& value, Reading reading) {
    const QString quoted = IsQuoted(json, reading) ? json.get<QString>().toLower() : QString();
    if (!json.is_boolean() && quoted != "true" && quoted != "false") {
        FailExpecting("true or false", json);
    }
    // A quoted "true" is a string and never equals the boolean, hence the second test. The numbers
    // 0 and 1 were refused above.
    value = json == true || quoted == "true";
}

void ReadScalar(const Json& json, int& value, Reading reading) {
    value = ReadInteger<int>(json, reading);
}

void ReadScalar(const Json& json, std::int64_t& value, Reading reading) {
    value = ReadInteger<std::int64_t>(json, reading);
}

void ReadScalar(const Json& json, double& value, Reading reading) {
    bool parsed = json.is_number();
    const double number = parsed                    ? json.get<double>()
                          : IsQuoted(json, reading) ? json.get<QString>().toDouble(&parsed)
                                                    : 0;
    if (!parsed || !std::isfinite(number)) {
        FailExpecting("a number", json);
    }
    value = number;
}

void ReadScalar(const Json& json, QString& value, Reading reading) {
    if (json.is_string()) {
        value = json.get<QString>();
    } else if (json.is_null()) {
        // Null gives an empty text in strict reading too.
        value.clear();
    } else if (reading == Reading::Lenient && json.is_primitive()) {
        value = ToText(json);
    } else {
        FailExpecting("a text", json);
    }
}

} // namespace Detail
} // namespace Engine
