// The web page's answers: the same entries and answer functions the desktop windows are built
// from, compiled to WebAssembly. The page names the window, hands over what the player entered,
// and shows the text it gets back; nothing of the rules or the sentences lives in the page.

#include "calculators/CalculatorEntries.h"
#include "core/ErrorScope.h"
#include "core/LineBreaks.h"
#include "cube/HoradricCubeTable.h"

#include <emscripten/emscripten.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace grimhollow {

namespace {

// What the player entered, as the page hands it over box by box and option by option.
class PageInputs final : public AnswerInputs {
public:
    std::string Text(std::string_view box) const override {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::string() : found->second;
    }
    bool IsChecked(std::string_view option) const override { return checked.contains(option); }

    std::map<std::string, std::string, std::less<>> boxes;
    std::set<std::string, std::less<>> checked;
};

const WindowEntry* AnsweringEntry(std::string_view window) {
    for (const WindowEntry* entry : Calculators()) {
        if (entry->Name() == window) {
            return entry;
        }
    }
    return kHoradricCubeWindow.Name() == window ? &kHoradricCubeWindow : nullptr;
}

const WindowEntry* asked = nullptr;
PageInputs inputs;
std::optional<std::string> answer;
std::vector<TextRun> keptTogether;

} // namespace

} // namespace grimhollow

using namespace grimhollow;

extern "C" {

// Begins an answer for the window of that name; 0 where no window of that name answers.
EMSCRIPTEN_KEEPALIVE int gh_begin(const char* window) {
    asked = AnsweringEntry(window);
    inputs = PageInputs();
    return asked != nullptr;
}

EMSCRIPTEN_KEEPALIVE void gh_box(const char* box, const char* text) {
    inputs.boxes.insert_or_assign(box, text);
}

EMSCRIPTEN_KEEPALIVE void gh_checked(const char* option) {
    inputs.checked.insert(option);
}

// The whole text for the window's result label, or null where the label keeps its text. The
// cube's answer never fails, so the calculators' error scope serves it unchanged.
EMSCRIPTEN_KEEPALIVE const char* gh_answer() {
    answer = asked ? RunInErrorScope([] { return asked->answer(inputs); }) : std::nullopt;
    keptTogether = answer ? RunsKeptTogether(*answer) : std::vector<TextRun>();
    return answer ? answer->c_str() : nullptr;
}

// The runs of that text that must stay on one line, in bytes of its UTF-8.
EMSCRIPTEN_KEEPALIVE int gh_kept_runs() {
    return static_cast<int>(keptTogether.size());
}

EMSCRIPTEN_KEEPALIVE int gh_kept_run_start(int run) {
    return static_cast<int>(keptTogether.at(static_cast<std::size_t>(run)).start);
}

EMSCRIPTEN_KEEPALIVE int gh_kept_run_length(int run) {
    return static_cast<int>(keptTogether.at(static_cast<std::size_t>(run)).length);
}
}
