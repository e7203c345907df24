/*
 * Answers what the chosen ingredients make by walking the formula table in order, so a later row
 * can replace an earlier one's answer. Which ingredients start a formula, and which partners each
 * admits, is derived from the same table at compile time. The window enables its buttons from
 * those derived arrays, so they cannot drift from the lookup.
 */
#include "cube/CubeFormulas.h"

namespace grimhollow {

namespace {

constexpr std::array<bool, kIngredientCount> DeriveFirstIngredients() {
    std::array<bool, kIngredientCount> first{};
    for (const CubeFormula& row : kCubeFormulaTable) {
        first[static_cast<std::size_t>(row.first)] = true;
    }
    return first;
}

constexpr std::array<bool, kIngredientCount> kFirstIngredients = DeriveFirstIngredients();

// Rows numbered in order, and no ingredient both what a formula is built on and a partner.
constexpr bool RowsAreWellFormed() {
    int expectedPosition = 1;
    for (const CubeFormula& row : kCubeFormulaTable) {
        if (row.position != expectedPosition++ || row.partners.Size() > 2) {
            return false;
        }
        for (Ingredient ingredient : AllIngredients()) {
            if (row.partners.Contains(ingredient) &&
                kFirstIngredients[static_cast<std::size_t>(ingredient)]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(RowsAreWellFormed());

constexpr std::array<IngredientSet, kIngredientCount> DeriveAdmittedPartners() {
    std::array<IngredientSet, kIngredientCount> admitted{};
    for (const CubeFormula& row : kCubeFormulaTable) {
        // A union, since one ingredient can start several rows: three health potions admit mana
        // potions from row 3 and also a gem from row 4.
        admitted[static_cast<std::size_t>(row.first)] |= row.partners;
    }
    return admitted;
}

constexpr std::array<IngredientSet, kIngredientCount> kAdmittedPartners = DeriveAdmittedPartners();

} // namespace

std::optional<std::string_view> LookupCubeResult(const CubeSelection& selection) {
    std::optional<std::string_view> answer;
    for (const CubeFormula& row : kCubeFormulaTable) {
        if (!selection.IsSelected(row.first)) {
            continue;
        }
        // With health and mana potions but no gem, row 3 sets "One Rejuvenation Potion"; row 4 is
        // incomplete and has no fallback, so that answer stands.
        if (selection.AreAllSelected(row.partners)) {
            answer = row.resultText;
        } else if (row.fallback) {
            answer = kCubeFallbackText;
        }
    }
    return answer;
}

bool IsFirstIngredient(Ingredient ingredient) {
    return kFirstIngredients[static_cast<std::size_t>(ingredient)];
}

IngredientSet AdmittedPartners(Ingredient first) {
    return kAdmittedPartners[static_cast<std::size_t>(first)];
}

} // namespace grimhollow
