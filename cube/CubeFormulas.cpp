#include "cube/CubeFormulas.h"

namespace grimhollow {

namespace {

constexpr bool CatalogueFollowsEnumeration() {
    for (std::size_t index = 0; index < kIngredientCount; ++index) {
        if (static_cast<std::size_t>(kIngredientCatalogue[index].ingredient) != index) {
            return false;
        }
    }
    return true;
}
static_assert(CatalogueFollowsEnumeration());

constexpr bool IsPartnerGroup(Ingredient ingredient) {
    return CatalogueEntry(ingredient).group != IngredientGroup::First;
}

constexpr bool RowsAreWellFormed() {
    int expectedPosition = 1;
    for (const CubeFormula& row : kCubeFormulaTable) {
        if (row.position != expectedPosition++ || IsPartnerGroup(row.first) ||
            row.partners.Size() > 2) {
            return false;
        }
        for (const IngredientInfo& info : kIngredientCatalogue) {
            if (row.partners.Contains(info.ingredient) && !IsPartnerGroup(info.ingredient)) {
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
        if (selection.AreAllSelected(row.partners)) {
            answer = row.resultText;
        } else if (row.fallback) {
            answer = kCubeFallbackText;
        }
    }
    return answer;
}

IngredientSet AdmittedPartners(Ingredient first) {
    return kAdmittedPartners[static_cast<std::size_t>(first)];
}

} // namespace grimhollow
