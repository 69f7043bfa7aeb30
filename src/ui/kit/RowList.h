#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace Ui {

// Shows the first `count` children of `list` and hides the rest. Rows that are missing are made from the
// template, and none is ever destroyed. `fill` gets each shown row with its index.
void ShowRows(Engine::Node& list, std::string_view rowTemplate, int count,
              const std::function<void(Engine::Node& row, int index)>& fill);

// The same with a row for each item: `fill` gets the row's component `Row` and the item.
template <class Row, class Items, class Fill>
void ShowRows(Engine::Node& list, std::string_view rowTemplate, const Items& items, Fill fill) {
    ShowRows(list, rowTemplate, static_cast<int>(items.size()),
             [&](Engine::Node& row, int index) { fill(row.Require<Row>(), items[index]); });
}

}  // namespace Ui
