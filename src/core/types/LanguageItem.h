#pragma once

// The languages of the interface. Saves hold the numbers.
enum class LanguageItem {
    English,
    Chinese,
    ChineseTw,
    Japanese,
    Korean,
    Spanish,
    French,
    German,
    Italian,
    Portuguese,
    Indonesian,
    Malay,
    Swedish,
    Vietnamese,
    Arabic,
    Persian
};
