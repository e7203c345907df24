#include "cube/CubeFormulas.h"

#include "tests/reference/ReferenceAnswers.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow {

// Lets a failing comparison of two sets name their buttons.
void PrintTo(const IngredientSet& set, std::ostream* out) {
    *out << "{";
    for (const IngredientInfo& info : kIngredientCatalogue) {
        if (set.Contains(info.ingredient)) {
            *out << " " << info.buttonName;
        }
    }
    *out << " }";
}

} // namespace grimhollow

namespace {

using grimhollow::CubeSelection;
using grimhollow::IngredientGroup;
using grimhollow::IngredientSet;
using grimhollow::kIngredientCatalogue;
using grimhollow::kIngredientCount;
using grimhollow::LookupCubeResult;
using I = grimhollow::Ingredient;
using Answer = std::optional<std::string_view>;

constexpr std::string_view kNothing = "Nothing";
constexpr std::string_view kAmulet = "One Random Amulet";
constexpr std::string_view kRing = "One Random Ring";
constexpr std::string_view kRejuvenation = "One Rejuvenation Potion";
constexpr std::string_view kFullRejuvenation = "One Full Rejuvenation Potion";
constexpr std::string_view kSocketedSword = "One Socketed Long Sword";
constexpr std::string_view kHigherGem = "1 Higher Grade Gem of the Same Type";
constexpr std::string_view kQuiverOfArrows = "One Quiver of Arrows";
constexpr std::string_view kQuiverOfBolts = "One Quiver of Bolts";
constexpr std::string_view kJavelins = "One Stack of Javelins";
constexpr std::string_view kThrowingAxe = "Throwing Axe";
constexpr std::string_view kMagicItem = "One New Random Magic Item of the Same Type";
constexpr std::string_view kAntidote = "One Antidote Potion";
constexpr std::string_view kCowLevel = "Secret Cow Level";

// Appended piece by piece: GCC 12 misreads a literal prepended to a string (-Wrestrict).
std::string Shown(Answer answer) {
    if (!answer) {
        return "no text";
    }
    std::string shown = "\"";
    shown.append(*answer).append("\"");
    return shown;
}

TEST(CubeCatalogue, ListsTheWindowsButtonsGroupByGroupWithTheirCaptions) {
    struct Expected {
        I ingredient;
        std::string_view buttonName;
        std::string_view caption;
        IngredientGroup group;
    };
    constexpr IngredientGroup kFirst = IngredientGroup::First;
    constexpr IngredientGroup kSecond = IngredientGroup::Second;
    const std::array<Expected, kIngredientCount> expected{{
        {I::Opt3Rings, "opt3Rings", "3 Rings", kFirst},
        {I::Opt3Amulets, "opt3Amulets", "3 Amulets", kFirst},
        {I::Opt3Health, "opt3Health", "3 Health Potions", kFirst},
        {I::Opt3Gems, "opt3Gems", "3 Gems (Same Type)", kFirst},
        {I::Opt6Gems, "opt6Gems", "6 Gems (Any Type)", kFirst},
        {I::Opt2Bolts, "opt2Bolts", "2 Quivers of Bolts", kFirst},
        {I::Opt2Arrows, "opt2Arrows", "2 Quivers of Arrows", kFirst},
        {I::Opt1Spear, "opt1Spear", "1 Spear", kFirst},
        {I::Opt1Axe, "opt1Axe", "1 Axe", kFirst},
        {I::Opt3Perfect, "opt3Perfect", "3 Perfect Gems (Any Type)", kFirst},
        {I::OptStaring, "optStaring", "Starling Gas Potions", kFirst},
        {I::OptWirt, "optWirt", "Wirt's Leg", kFirst},
        {I::Opt3Mana, "opt3Mana", "3 Mana Potions", kSecond},
        {I::Opt1Sword, "opt1Sword", "1 Sword", kSecond},
        {I::Opt1Arrow, "opt1Arrow", "1 Quiver of Arrows", kSecond},
        {I::Opt2Daggers, "opt2Daggers", "2 Daggers", kSecond},
        {I::Opt1Magic, "opt1Magic", "1 Magic Item", kSecond},
        {I::OptAnyHealing, "optAnyHealing", "Any Type of Healing Potion", kSecond},
        {I::OptTome, "optTome", "Tome of Town Portal", kSecond},
        {I::Opt1Gem, "opt1Gem", "1 Gem (Any Type)", IngredientGroup::Third},
    }};
    for (std::size_t index = 0; index < kIngredientCount; ++index) {
        SCOPED_TRACE(expected[index].buttonName);
        const grimhollow::IngredientInfo& actual = kIngredientCatalogue[index];
        EXPECT_EQ(actual.ingredient, expected[index].ingredient);
        EXPECT_EQ(actual.buttonName, expected[index].buttonName);
        EXPECT_EQ(actual.caption, expected[index].caption);
        EXPECT_EQ(actual.group, expected[index].group);
        EXPECT_EQ(&grimhollow::CatalogueEntry(expected[index].ingredient), &actual);
    }
}

TEST(CubeSelection, DeselectingClearsOnlyThatFlag) {
    CubeSelection selection;
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        selection.Select(info.ingredient);
    }
    selection.Select(I::Opt1Sword, false);
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        EXPECT_EQ(selection.IsSelected(info.ingredient), info.ingredient != I::Opt1Sword)
            << info.buttonName;
    }
}

CubeSelection Selected(const std::vector<I>& ingredients) {
    CubeSelection selection;
    for (I ingredient : ingredients) {
        selection.Select(ingredient);
    }
    return selection;
}

struct LookupCase {
    std::string_view what;
    std::vector<I> selected;
    Answer expected;
};

TEST(CubeLookup, AnswersTheListedSelections) {
    const LookupCase cases[] = {
        {"empty selection", {}, std::nullopt},
        {"only partners", {I::Opt3Mana, I::Opt1Gem}, std::nullopt},
        {"every partner, no first ingredient",
         {I::Opt3Mana, I::Opt1Sword, I::Opt1Arrow, I::Opt2Daggers, I::Opt1Magic, I::OptAnyHealing,
          I::OptTome, I::Opt1Gem},
         std::nullopt},

        {"rings alone", {I::Opt3Rings}, kAmulet},
        {"amulets alone", {I::Opt3Amulets}, kRing},
        {"same-type gems alone", {I::Opt3Gems}, kHigherGem},
        {"bolts alone", {I::Opt2Bolts}, kQuiverOfArrows},
        {"arrows alone", {I::Opt2Arrows}, kQuiverOfBolts},

        {"health and mana", {I::Opt3Health, I::Opt3Mana}, kRejuvenation},
        {"health, mana and gem", {I::Opt3Health, I::Opt3Mana, I::Opt1Gem}, kFullRejuvenation},
        {"any gems and sword", {I::Opt6Gems, I::Opt1Sword}, kSocketedSword},
        {"spear and quiver", {I::Opt1Spear, I::Opt1Arrow}, kJavelins},
        {"axe and daggers", {I::Opt1Axe, I::Opt2Daggers}, kThrowingAxe},
        {"perfect gems and magic item", {I::Opt3Perfect, I::Opt1Magic}, kMagicItem},
        {"gas potions and healing", {I::OptStaring, I::OptAnyHealing}, kAntidote},
        {"leg and tome", {I::OptWirt, I::OptTome}, kCowLevel},

        {"health alone", {I::Opt3Health}, kNothing},
        {"health and gem without mana", {I::Opt3Health, I::Opt1Gem}, kNothing},
        {"any gems alone", {I::Opt6Gems}, kNothing},
        {"spear alone", {I::Opt1Spear}, kNothing},
        {"axe alone", {I::Opt1Axe}, kNothing},
        {"perfect gems alone", {I::Opt3Perfect}, kNothing},
        {"gas potions alone", {I::OptStaring}, kNothing},
        {"leg alone", {I::OptWirt}, kNothing},

        {"no-partner formula ignores a partner", {I::Opt3Rings, I::Opt3Mana}, kAmulet},
        {"no-partner formula ignores every partner",
         {I::Opt3Gems, I::Opt3Mana, I::Opt1Sword, I::Opt1Arrow, I::Opt2Daggers, I::Opt1Magic,
          I::OptAnyHealing, I::OptTome, I::Opt1Gem},
         kHigherGem},
        {"axe with the wrong partner", {I::Opt1Axe, I::Opt1Sword}, kNothing},
        {"any gems with the third group's gem", {I::Opt6Gems, I::Opt1Gem}, kNothing},

        {"rings then an incomplete leg", {I::Opt3Rings, I::OptWirt}, kNothing},
        {"amulets after rings", {I::Opt3Amulets, I::Opt3Rings}, kRing},
        {"same-type gems are evaluated after any gems",
         {I::Opt3Gems, I::Opt6Gems, I::Opt1Sword},
         kHigherGem},
        {"complete leg after rings", {I::Opt3Rings, I::OptWirt, I::OptTome}, kCowLevel},
        {"complete axe after an incomplete spear",
         {I::Opt1Spear, I::Opt1Axe, I::Opt2Daggers},
         kThrowingAxe},
        {"incomplete axe after a complete spear",
         {I::Opt1Spear, I::Opt1Arrow, I::Opt1Axe},
         kNothing},
        {"no-partner bolts after a complete full rejuvenation",
         {I::Opt3Health, I::Opt3Mana, I::Opt1Gem, I::Opt2Bolts},
         kQuiverOfArrows},
        {"no-partner rings before an incomplete health", {I::Opt3Rings, I::Opt3Health}, kNothing},
    };
    for (const LookupCase& lookupCase : cases) {
        SCOPED_TRACE(lookupCase.what);
        EXPECT_EQ(LookupCubeResult(Selected(lookupCase.selected)), lookupCase.expected);
    }
}

// Bit n stands for the ingredient whose enumerator has value n.
using Mask = std::uint32_t;
constexpr Mask kSelectionCount = Mask{1} << kIngredientCount;

constexpr Mask Bit(I ingredient) {
    return Mask{1} << static_cast<unsigned>(ingredient);
}

constexpr bool Has(Mask mask, I ingredient) {
    return (mask & Bit(ingredient)) != 0;
}

CubeSelection SelectionOf(Mask mask) {
    CubeSelection selection;
    for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
        selection.Select(static_cast<I>(bit), ((mask >> bit) & 1U) != 0);
    }
    return selection;
}

Mask MaskOf(IngredientSet set) {
    Mask mask = 0;
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        if (set.Contains(info.ingredient)) {
            mask |= Bit(info.ingredient);
        }
    }
    return mask;
}

std::string Describe(Mask mask) {
    std::string names;
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        if (Has(mask, info.ingredient)) {
            names += names.empty() ? "" : " ";
            names += info.buttonName;
        }
    }
    return "{" + names + "}";
}

// The first selection for which `holds` fails, if any.
template <typename Property> std::optional<Mask> FirstCounterexample(Property holds) {
    for (Mask mask = 0; mask < kSelectionCount; ++mask) {
        if (!holds(mask, SelectionOf(mask))) {
            return mask;
        }
    }
    return std::nullopt;
}

// The reference is written from the formulae's description by button name, not from the table's
// rows. Gray-code order changes one button per step, so the names selected are kept up to date
// instead of built again for each of the 2^20 selections.
TEST(CubeLookupOverEverySelection, AgreesWithTheFormulaeDescription) {
    std::set<std::string, std::less<>> selectedNames;
    for (Mask step = 0; step < kSelectionCount; ++step) {
        const Mask mask = step ^ (step >> 1);
        if (step > 0) {
            const grimhollow::IngredientInfo& changed =
                kIngredientCatalogue[static_cast<std::size_t>(std::countr_zero(step))];
            if (Has(mask, changed.ingredient)) {
                selectedNames.emplace(changed.buttonName);
            } else {
                selectedNames.erase(selectedNames.find(changed.buttonName));
            }
        }
        const std::optional<std::string> expected =
            grimhollow::reference::CubeAnswer(selectedNames);
        const Answer answer = LookupCubeResult(SelectionOf(mask));
        if (answer != expected) {
            ADD_FAILURE() << Describe(mask) << " gives " << Shown(answer) << ", expected "
                          << Shown(expected);
            return;
        }
    }
}

TEST(CubeLookupOverEverySelection, GivesATextExactlyWhenAFirstIngredientIsSelected) {
    Mask firstGroup = 0;
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        if (info.group == IngredientGroup::First) {
            firstGroup |= Bit(info.ingredient);
        }
    }
    const std::optional<Mask> failing =
        FirstCounterexample([firstGroup](Mask mask, const CubeSelection& selection) {
            const Answer answer = LookupCubeResult(selection);
            return answer.has_value() == ((mask & firstGroup) != 0) && answer != "";
        });
    EXPECT_FALSE(failing) << Describe(*failing) << " gives "
                          << Shown(LookupCubeResult(SelectionOf(*failing)));
}

// The window disables the partners a first ingredient does not admit but leaves them selected;
// they must not change the answer.
TEST(CubeLookupOverEverySelection, IgnoresPartnersThatNoSelectedFirstIngredientAdmits) {
    std::array<Mask, kIngredientCount> admitted{};
    for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
        admitted[bit] = MaskOf(grimhollow::AdmittedPartners(static_cast<I>(bit))) | Mask{1} << bit;
    }
    const auto kept = [&admitted](Mask mask) {
        Mask keep = 0;
        for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
            if (kIngredientCatalogue[bit].group == IngredientGroup::First && ((mask >> bit) & 1U)) {
                keep |= admitted[bit];
            }
        }
        return mask & keep;
    };
    const std::optional<Mask> failing =
        FirstCounterexample([&kept](Mask mask, const CubeSelection& selection) {
            return LookupCubeResult(selection) == LookupCubeResult(SelectionOf(kept(mask)));
        });
    EXPECT_FALSE(failing) << Describe(*failing) << " gives "
                          << Shown(LookupCubeResult(SelectionOf(*failing))) << " but "
                          << Describe(kept(*failing)) << " gives "
                          << Shown(LookupCubeResult(SelectionOf(kept(*failing))));
}

TEST(CubeAdmittedPartners, MatchTheAdmittedPartnersTable) {
    struct Expected {
        I first;
        std::optional<I> secondGroup;
        bool admitsGem;
    };
    const Expected table[] = {
        {I::Opt3Rings, std::nullopt, false},      {I::Opt3Amulets, std::nullopt, false},
        {I::Opt3Health, I::Opt3Mana, true},       {I::Opt3Gems, std::nullopt, false},
        {I::Opt6Gems, I::Opt1Sword, false},       {I::Opt2Bolts, std::nullopt, false},
        {I::Opt2Arrows, std::nullopt, false},     {I::Opt1Spear, I::Opt1Arrow, false},
        {I::Opt1Axe, I::Opt2Daggers, false},      {I::Opt3Perfect, I::Opt1Magic, false},
        {I::OptStaring, I::OptAnyHealing, false}, {I::OptWirt, I::OptTome, false},
    };
    for (const grimhollow::IngredientInfo& info : kIngredientCatalogue) {
        SCOPED_TRACE(info.buttonName);
        IngredientSet expected;
        for (const Expected& row : table) {
            if (row.first == info.ingredient) {
                if (row.secondGroup) {
                    expected.Insert(*row.secondGroup);
                }
                if (row.admitsGem) {
                    expected.Insert(I::Opt1Gem);
                }
            }
        }
        EXPECT_EQ(grimhollow::AdmittedPartners(info.ingredient), expected);
    }
}

TEST(CubeAdmittedPartners, EachPartnerBelongsToExactlyOneFirstIngredient) {
    for (const grimhollow::IngredientInfo& partner : kIngredientCatalogue) {
        if (partner.group == IngredientGroup::First) {
            continue;
        }
        SCOPED_TRACE(partner.buttonName);
        int admittedBy = 0;
        for (const grimhollow::IngredientInfo& first : kIngredientCatalogue) {
            if (grimhollow::AdmittedPartners(first.ingredient).Contains(partner.ingredient)) {
                ++admittedBy;
                EXPECT_EQ(first.group, IngredientGroup::First) << first.buttonName;
            }
        }
        EXPECT_EQ(admittedBy, 1);
    }
    EXPECT_TRUE(grimhollow::AdmittedPartners(I::Opt3Health).Contains(I::Opt1Gem));
}

} // namespace
