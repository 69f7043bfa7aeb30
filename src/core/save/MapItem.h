#pragma once

namespace GameData {

// The maps. Their names also appear in saved keys, story ids and terms.
// clang-format off
enum class MapItem {
    Map1, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10,
    Map11, Map12, Map13, Map14, Map15, Map16, Map17, Map18, Map19, Map20,
    Map21, Map22, Map23, Map24, Map25, Map26, Map27, Map28, Map29, Map30,
};
// clang-format on

}  // namespace GameData
