// The web page's answers: the same entries and answer functions the desktop windows are built
// from, compiled to WebAssembly. The page names the window and hands over what the player entered;
// it gets back the text and the runs of it that must stay on one line. Nothing of the rules or the
// sentences lives in the page.

#include "calculators/CalculatorEntries.h"
#include "core/ErrorScope.h"
#include "core/LineBreaks.h"
#include "cube/HoradricCubeTable.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace grimhollow {

namespace {

using emscripten::val;

// What the player entered, as the page hands it over: each box's text and each option's state, by
// control name.
class PageInputs final : public AnswerInputs {
public:
    explicit PageInputs(const val& entered) : entered_(entered) {}

    std::string Text(std::string_view box) const override {
        const val text = entered_[std::string(box)];
        return text.isString() ? text.as<std::string>() : std::string();
    }
    bool IsChecked(std::string_view option) const override {
        return entered_[std::string(option)].isTrue();
    }

private:
    const val& entered_;
};

const WindowEntry* AnsweringEntry(std::string_view window) {
    for (const WindowEntry* entry : Calculators()) {
        if (entry->Name() == window) {
            return entry;
        }
    }
    return kHoradricCubeWindow.Name() == window ? &kHoradricCubeWindow : nullptr;
}

// How many UTF-16 units, a page's string's units, the UTF-8 text takes.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

// The whole text for the window's result label with its kept runs, in UTF-16 units; null where
// the label keeps its text or no window of that name answers. The cube's answer never fails, so
// the calculators' error scope serves it unchanged.
val Answer(const std::string& window, const val& entered) {
    const WindowEntry* entry = AnsweringEntry(window);
    if (!entry) {
        return val::null();
    }
    const PageInputs inputs(entered);
    const std::optional<std::string> answer = RunInErrorScope([&] { return entry->answer(inputs); });
    if (!answer) {
        return val::null();
    }
    const std::string_view text = *answer;
    val kept = val::array();
    for (const TextRun& run : RunsKeptTogether(text)) {
        val written = val::object();
        written.set("start", Utf16Length(text.substr(0, run.start)));
        written.set("length", Utf16Length(text.substr(run.start, run.length)));
        kept.call<void>("push", written);
    }
    val shown = val::object();
    shown.set("text", *answer);
    shown.set("kept", kept);
    return shown;
}

} // namespace

EMSCRIPTEN_BINDINGS(grimhollow_answers) {
    emscripten::function("answer", &Answer);
}

} // namespace grimhollow
