// Any of the 2^20 selections, including those the window's groups cannot make: the lookup's
// answer is the reference's for the option buttons selected, named as the catalogue names them.

#include "cube/CubeFormulas.h"
#include "fuzz/FuzzChecks.h"
#include "tests/reference/ReferenceAnswers.h"

#include <cstring>
#include <set>
#include <string>

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t bits = 0;
    if (size > 0) {
        std::memcpy(&bits, data, size < 3 ? size : 3);
    }
    CubeSelection selection;
    std::set<std::string, std::less<>> buttons;
    std::string shown = "selected:";
    for (std::size_t index = 0; index < kIngredientCount; ++index) {
        const IngredientInfo& info = kIngredientCatalogue[index];
        if ((bits >> index & 1) != 0) {
            selection.Select(info.ingredient);
            buttons.emplace(info.buttonName);
            shown += " " + std::string(info.buttonName);
        }
    }
    const std::optional<std::string_view> answer = LookupCubeResult(selection);
    const std::optional<std::string> expected = reference::CubeAnswer(buttons);
    if (answer != expected) {
        constexpr std::string_view kLeft = "(none: the result stays as it was)";
        FailBeside("the cube's answer is the reference's", shown, answer.value_or(kLeft),
                   expected ? std::string_view(*expected) : kLeft);
    }
    return 0;
}
