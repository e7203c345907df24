// Any of the 2^20 selections, including those the window's groups cannot make: the answer is
// none, "Nothing" or a row's result, and a row's result only when that row is complete.

#include "cube/CubeFormulas.h"
#include "fuzz/FuzzChecks.h"

#include <cstring>
#include <string>

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t bits = 0;
    if (size > 0) {
        std::memcpy(&bits, data, size < 3 ? size : 3);
    }
    CubeSelection selection;
    bool anyFallbackFirst = false;
    bool anyFirst = false;
    for (std::size_t index = 0; index < kIngredientCount; ++index) {
        selection.Select(static_cast<Ingredient>(index), (bits >> index & 1) != 0);
    }
    for (const CubeFormula& row : kCubeFormulaTable) {
        anyFirst = anyFirst || selection.IsSelected(row.first);
        anyFallbackFirst = anyFallbackFirst || (row.fallback && selection.IsSelected(row.first));
    }
    const std::string shown = "selection bits " + std::to_string(bits & 0xfffff);
    const std::optional<std::string_view> answer = LookupCubeResult(selection);
    if (!answer) {
        Require(!anyFallbackFirst, "a selected first ingredient with a fallback answers", shown);
        return 0;
    }
    Require(anyFirst, "an answer needs a selected first ingredient", shown);
    if (*answer == kCubeFallbackText) {
        Require(anyFallbackFirst, "\"Nothing\" comes from a row with the fallback", shown);
        return 0;
    }
    bool fromCompleteRow = false;
    for (const CubeFormula& row : kCubeFormulaTable) {
        fromCompleteRow =
            fromCompleteRow || (row.resultText == *answer && selection.IsSelected(row.first) &&
                                selection.AreAllSelected(row.partners));
    }
    Require(fromCompleteRow, "a result text comes from a complete row", shown);
    return 0;
}
