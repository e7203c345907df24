#include "shell/WindowEntry.h"

#include <algorithm>
#include <tuple>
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

std::vector<std::string_view> ReadingOrder(const WindowEntry& entry) {
    struct Placed {
        std::string_view name;
        int top;
        int left;
        int depth;
    };
    std::vector<Placed> placed;
    // A container is listed before what it holds, so its place is known by then.
    for (const Control& row : entry.controls) {
        Placed here{row.name, row.top, row.left, 0};
        for (const Placed& each : placed) {
            if (each.name == row.container) {
                here = {row.name, each.top + row.top, each.left + row.left, each.depth + 1};
            }
        }
        placed.push_back(here);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tuple(a.top, a.left, a.depth) < std::tuple(b.top, b.left, b.depth);
    });
    std::vector<std::string_view> names;
    for (const Placed& each : placed) {
        names.push_back(each.name);
    }
    return names;
}

std::vector<Behaviour> Behaviours(const WindowEntry& entry,
                                  std::span<const WindowEntry* const> program) {
    std::vector<Behaviour> behaviours;
    for (const Reaction& reaction : entry.reactions) {
        behaviours.push_back({reaction.control, {reaction.deeds.begin(), reaction.deeds.end()}});
    }
    for (const WindowEntry* other : program) {
        if (other->openedBy && other->openedBy->window->Name() == entry.Name()) {
            behaviours.push_back({other->openedBy->button, {{Step::Open, other->Name()}}});
        }
    }
    if (!entry.calculate.empty()) {
        behaviours.push_back({entry.calculate, {{Step::Calculate}}});
    }
    if (!entry.close.empty()) {
        behaviours.push_back({entry.close, {{Step::Close}}});
    }
    return behaviours;
}

std::vector<Deed> DeedsOf(const WindowEntry& entry, std::string_view control,
                          std::span<const WindowEntry* const> program) {
    for (Behaviour& behaviour : Behaviours(entry, program)) {
        if (behaviour.control == control) {
            return std::move(behaviour.deeds);
        }
    }
    return {};
}

} // namespace grimhollow
