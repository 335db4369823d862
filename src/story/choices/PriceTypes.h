/*
 * Lists the price kinds and spells their names in the order of the enumerators: STANDART has the
 * value 2 and is item 2.
 */
#pragma once

#include <array>

namespace Narrex {

enum class PriceTypes {
    FREE,
    ECONOMICAL,
    STANDART,
    EXPENSIVE,
    BUNDLE,
    SPECIAL_ECONOMICAL,
    SPECIAL_STANDART,
    SPECIAL_EXPENSIVE,
};

constexpr auto EnumNames(PriceTypes) {
    return std::array{"FREE",   "ECONOMICAL",         "STANDART",         "EXPENSIVE",
                      "BUNDLE", "SPECIAL_ECONOMICAL", "SPECIAL_STANDART", "SPECIAL_EXPENSIVE"};
}

} // namespace Narrex
