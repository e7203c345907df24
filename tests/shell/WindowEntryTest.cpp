// The window record's plain answers about an entry: its controls in reading order, and what each
// of its buttons and its timer does, gathered from the entry and the other windows that it opens.

#include "shell/WindowEntry.h"

#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace grimhollow {
namespace {

using Names = std::vector<std::string_view>;

constexpr FontSpec kFont{};

// A frame lower on the window than a control beside it holds a control placed near its own top:
// reading order goes by where each stands on the window, and a container is read before what it
// holds where they start at the same place.
constexpr auto kControls = std::to_array<Control>({
    {"Frame", Kind::Frame, "", 0, 1000, 3000, 2000, 0, Look::Plain, kFont},
    {"Inner", Kind::Label, "", 100, 100, 500, 200, 1, Look::Plain, kFont, Align::Left, "Frame"},
    {"Beside", Kind::Label, "", 2000, 1050, 500, 200, 2, Look::Plain, kFont},
    {"Picture", Kind::PictureBox, "", 0, 0, 3000, 900, 3, Look::Plain, kFont},
    {"Corner", Kind::Label, "", 0, 0, 500, 200, 4, Look::Plain, kFont, Align::Left, "Picture"},
    {"Go", Kind::PushButton, "", 1000, 0, 500, 200, 5, Look::Button, kFont},
    {"Ask", Kind::PushButton, "", 1000, 300, 500, 200, 6, Look::Button, kFont},
    {"Shut", Kind::PushButton, "", 1000, 600, 500, 200, 7, Look::Button, kFont},
});

TEST(ReadingOrder, GoesByPlaceOnTheWindowWithEachContainerBeforeWhatItHolds) {
    const WindowEntry entry{.layout = TitledWindowSpec("Window", 3000, 3000),
                            .kind = WindowKind::Guide,
                            .controls = kControls};
    EXPECT_EQ(ReadingOrder(entry),
              (Names{"Picture", "Corner", "Go", "Ask", "Shut", "Frame", "Beside", "Inner"}));
}

constexpr Deed kLeave[] = {{Step::Beep}, {Step::Open, "Other"}, {Step::Close}};
constexpr Reaction kReactions[] = {{"Timer1", kLeave}};
extern const WindowEntry kAnswering;
const WindowEntry kAnswering{.layout = TitledWindowSpec("Window", 3000, 3000),
                             .kind = WindowKind::Calculator,
                             .controls = kControls,
                             .calculate = "Ask",
                             .close = "Shut",
                             .reactions = kReactions,
                             .timer = WindowTimer{"Timer1", 10}};
const WindowEntry kOpened{.layout = TitledWindowSpec("Opened", 3000, 3000),
                          .kind = WindowKind::Calculator,
                          .controls = kControls,
                          .openedBy = OpeningButton{&kAnswering, "Go"}};
const auto kProgram = std::to_array<const WindowEntry*>({&kAnswering, &kOpened});

struct DeedsCase {
    std::string_view control;
    std::vector<Deed> deeds;
};

TEST(DeedsOf, GatherTheEntrysOwnStepsItsOpeningButtonsItsCalculateAndItsClose) {
    const DeedsCase cases[] = {
        {"Timer1", {{Step::Beep}, {Step::Open, "Other"}, {Step::Close}}},
        {"Go", {{Step::Open, "Opened"}}},
        {"Ask", {{Step::Calculate}}},
        {"Shut", {{Step::Close}}},
        {"Inner", {}},
    };
    for (const DeedsCase& each : cases) {
        SCOPED_TRACE(std::string(each.control));
        EXPECT_EQ(DeedsOf(kAnswering, each.control, kProgram), each.deeds);
    }
    EXPECT_TRUE(Behaviours(kOpened, kProgram).empty());
}

} // namespace
} // namespace grimhollow
