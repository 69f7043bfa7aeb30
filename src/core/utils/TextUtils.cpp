/*
 * Joins the digits before parsing, so "a1b2" gives 12 and a minus sign is lost.
 */
#include "core/utils/TextUtils.h"

int Utils::FilterNumbers(std::string_view value) {
    std::string digits(value);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return std::stoi(digits);
}
