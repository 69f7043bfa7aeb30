/*
 * Grows a list to the wanted number of rows and then reuses them: with 5 children and a count of
 * 3, rows 3 and 4 are hidden and not filled.
 */
#include "ui/kit/RowList.h"

#include "engine/scene/Template.h"

using namespace Engine;

void Ui::ShowRows(Node& list, std::string_view rowTemplate, int count,
                  const std::function<void(Node& row, int index)>& fill) {
    while (list.ChildCount() < count) Instantiate(Templates::Get(rowTemplate), list);
    for (int index = 0; index < list.ChildCount(); ++index) {
        Node& row = list.Child(index);
        row.SetActive(index < count);
        if (index < count) fill(row, index);
    }
}
