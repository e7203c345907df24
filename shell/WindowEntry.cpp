/*
 * Lists the names of an entry's text boxes or option buttons by position, whatever order its table
 * has them in.
 */
#include "shell/WindowEntry.h"

#include <algorithm>
#include <utility>

namespace grimhollow {

namespace {

std::vector<std::string_view> InReadingOrder(const WindowEntry& entry, Kind kind) {
    std::vector<const Control*> rows;
    for (const Control& row : entry.controls) {
        if (row.kind == kind) {
            rows.push_back(&row);
        }
    }
    // Pairs compare top first, then left: (300, 900) comes before (600, 100). Rows at the same
    // place keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const Control* a, const Control* b) {
        return std::pair(a->top, a->left) < std::pair(b->top, b->left);
    });
    std::vector<std::string_view> names;
    for (const Control* row : rows) {
        names.push_back(row->name);
    }
    return names;
}

} // namespace

std::vector<std::string_view> Boxes(const WindowEntry& entry) {
    return InReadingOrder(entry, Kind::TextBox);
}

std::vector<std::string_view> Options(const WindowEntry& entry) {
    return InReadingOrder(entry, Kind::OptionButton);
}

} // namespace grimhollow
