/*
 * Picks the branch of a plural text that suits the count, then fills in the count and the other
 * values.
 */
#include "ui/utilities/PluralHelper.h"

#include "engine/core/Text.h"

#include <QRegularExpression>

namespace Ui::PluralHelper {
namespace {

int CountOf(const QVariantMap& args) {
    for (const auto& [name, value] : args.asKeyValueRange()) {
        // Only a value stored as an int will do: a double or the string "5" is passed over.
        if (name.compare("count", Qt::CaseInsensitive) == 0 && value.typeId() == QMetaType::Int) {
            return value.toInt();
        }
    }
    throw Engine::Error("Аргумент 'count' должен быть целым числом.");
}

} // namespace

QString GetPluralForm(int count) {
    // The remainder is taken before abs, so even the lowest int does not overflow. 21 gives "one",
    // 22 "few" and 25 "many", while 11 to 14 give "many" because their tens digit is 1.
    const int lastTwo = std::abs(count % 100);
    const int last = lastTwo % 10;
    if (lastTwo / 10 == 1 || last == 0 || last > 4) {
        return "many";
    }
    return last == 1 ? "one" : "few";
}

QString FormatPlural(QString text, const QVariantMap& args) {
    static const QRegularExpression plural(
        R"(\{count:plural:one\{(?<one>.*?)\}\|few\{(?<few>.*?)\}\|many\{(?<many>.*?)\}\})");
    // Read before the match, so a missing count is an error even for a text with no plural part.
    const int count = CountOf(args);
    const QRegularExpressionMatch part = plural.match(text);
    if (!part.hasMatch()) {
        return text;
    }
    // The forms are also the names of the capture groups, so the two must stay alike. With 3,
    // few{count pages} becomes "3 pages".
    text.replace(part.captured(), part.captured(GetPluralForm(count)).replace("count", QString::number(count)));
    // Runs after the branch is in place, so that names inside it are filled too.
    for (const auto& [name, value] : args.asKeyValueRange()) {
        if (name != "count") {
            text.replace('{' + name + '}', value.toString());
        }
    }
    return text;
}

} // namespace Ui::PluralHelper
