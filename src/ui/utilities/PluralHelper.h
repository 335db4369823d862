#pragma once

#include <QVariantMap>

namespace Ui::PluralHelper {

/// "one", "few" or "many", by the Russian rule.
QString GetPluralForm(int count);

/// Resolves {count:plural:one{count page}|few{…}|many{…}} by the integer "count" of `args`, and then puts each other
/// value in place of its {name}. A text without such a part comes back unchanged. Raises an error without that integer.
QString FormatPlural(QString text, const QVariantMap& args);

} // namespace Ui::PluralHelper
