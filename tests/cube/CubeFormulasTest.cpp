/*
 * Tests the lookup that turns a selection of cube ingredients into a result text, and the table of
 * partners each first ingredient admits. Listed selections with known answers come first. After
 * them a selection is also held as a bit mask, so that FirstCounterexample can count through all
 * 2^20 of them and test a property on each. A mask that fails is returned to the test, which
 * prints its ingredients and the answer it gave.
 */
#include "cube/CubeFormulas.h"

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

// Lets a failing comparison of two sets name their ingredients, by the values of their enumerators.
void PrintTo(const IngredientSet& set, std::ostream* out) {
    *out << "{";
    // An empty set prints as "{ }".
    for (Ingredient ingredient : AllIngredients()) {
        if (set.Contains(ingredient)) {
            *out << " " << static_cast<int>(ingredient);
        }
    }
    *out << " }";
}

} // namespace grimhollow

namespace {

using grimhollow::AllIngredients;
using grimhollow::CubeSelection;
using grimhollow::IngredientSet;
using grimhollow::IsFirstIngredient;
using grimhollow::kIngredientCount;
using grimhollow::LookupCubeResult;
using I = grimhollow::Ingredient;
using Answer = std::optional<std::string_view>;

// This is a real answer, given when a first ingredient is selected but its formula is incomplete.
// It differs from std::nullopt, which means that no first ingredient is selected and there is no
// text at all.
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
    // Quotes go around real texts only, so a failure message tells an empty text from no text.
    if (!answer) {
        return "no text";
    }
    std::string shown = "\"";
    shown.append(*answer).append("\"");
    return shown;
}

// What formulae are built on, as the formulae's description lists them; the rest are partners.
const std::set<I> kFirstIngredients{
    I::ThreeRings, I::ThreeAmulets,      I::ThreeHealthPotions, I::ThreeGemsOfOneType,
    I::SixGems,    I::TwoQuiversOfBolts, I::TwoQuiversOfArrows, I::Spear,
    I::Axe,        I::ThreePerfectGems,  I::GasPotions,         I::WirtsLeg,
};

// A change in the number of ingredients shows up here first; the masks below take their width from
// the same count.
TEST(CubeIngredients, TwelveFirstIngredientsAndEightPartners) {
    EXPECT_EQ(kIngredientCount, 20U);
    for (I ingredient : AllIngredients()) {
        SCOPED_TRACE(static_cast<int>(ingredient));
        EXPECT_EQ(IsFirstIngredient(ingredient), kFirstIngredients.contains(ingredient));
    }
}

// Every flag is set beforehand, so a call that cleared a neighbouring flag as well would be
// noticed.
TEST(CubeSelection, DeselectingClearsOnlyThatFlag) {
    CubeSelection selection;
    for (I ingredient : AllIngredients()) {
        selection.Select(ingredient);
    }
    selection.Select(I::Sword, false);
    for (I ingredient : AllIngredients()) {
        EXPECT_EQ(selection.IsSelected(ingredient), ingredient != I::Sword)
            << static_cast<int>(ingredient);
    }
}

CubeSelection Selected(const std::vector<I>& ingredients) {
    CubeSelection selection;
    for (I ingredient : ingredients) {
        selection.Select(ingredient);
    }
    return selection;
}

// One row of the lookup table: a label for failure messages, the ingredients to select, and the
// answer, where std::nullopt stands for no text.
struct LookupCase {
    std::string_view what;
    std::vector<I> selected;
    Answer expected;
};

// In the rows with several first ingredients, the one evaluated last decides, even when its
// formula is incomplete. Rings alone give an amulet, rings with the leg give "Nothing", and adding
// the tome gives the cow level. The order within a row's list does not matter: amulets are listed
// before rings in one row and still win.
TEST(CubeLookup, AnswersTheListedSelections) {
    const LookupCase cases[] = {
        {"empty selection", {}, std::nullopt},
        {"only partners", {I::ThreeManaPotions, I::Gem}, std::nullopt},
        {"every partner, no first ingredient",
         {I::ThreeManaPotions, I::Sword, I::QuiverOfArrows, I::TwoDaggers, I::MagicItem,
          I::HealingPotion, I::TownPortalTome, I::Gem},
         std::nullopt},

        {"rings alone", {I::ThreeRings}, kAmulet},
        {"amulets alone", {I::ThreeAmulets}, kRing},
        {"same-type gems alone", {I::ThreeGemsOfOneType}, kHigherGem},
        {"bolts alone", {I::TwoQuiversOfBolts}, kQuiverOfArrows},
        {"arrows alone", {I::TwoQuiversOfArrows}, kQuiverOfBolts},

        {"health and mana", {I::ThreeHealthPotions, I::ThreeManaPotions}, kRejuvenation},
        {"health, mana and gem",
         {I::ThreeHealthPotions, I::ThreeManaPotions, I::Gem},
         kFullRejuvenation},
        {"any gems and sword", {I::SixGems, I::Sword}, kSocketedSword},
        {"spear and quiver", {I::Spear, I::QuiverOfArrows}, kJavelins},
        {"axe and daggers", {I::Axe, I::TwoDaggers}, kThrowingAxe},
        {"perfect gems and magic item", {I::ThreePerfectGems, I::MagicItem}, kMagicItem},
        {"gas potions and healing", {I::GasPotions, I::HealingPotion}, kAntidote},
        {"leg and tome", {I::WirtsLeg, I::TownPortalTome}, kCowLevel},

        {"health alone", {I::ThreeHealthPotions}, kNothing},
        {"health and gem without mana", {I::ThreeHealthPotions, I::Gem}, kNothing},
        {"any gems alone", {I::SixGems}, kNothing},
        {"spear alone", {I::Spear}, kNothing},
        {"axe alone", {I::Axe}, kNothing},
        {"perfect gems alone", {I::ThreePerfectGems}, kNothing},
        {"gas potions alone", {I::GasPotions}, kNothing},
        {"leg alone", {I::WirtsLeg}, kNothing},

        {"no-partner formula ignores a partner", {I::ThreeRings, I::ThreeManaPotions}, kAmulet},
        {"no-partner formula ignores every partner",
         {I::ThreeGemsOfOneType, I::ThreeManaPotions, I::Sword, I::QuiverOfArrows, I::TwoDaggers,
          I::MagicItem, I::HealingPotion, I::TownPortalTome, I::Gem},
         kHigherGem},
        {"axe with the wrong partner", {I::Axe, I::Sword}, kNothing},
        {"any gems with the third group's gem", {I::SixGems, I::Gem}, kNothing},

        {"rings then an incomplete leg", {I::ThreeRings, I::WirtsLeg}, kNothing},
        {"amulets after rings", {I::ThreeAmulets, I::ThreeRings}, kRing},
        {"same-type gems are evaluated after any gems",
         {I::ThreeGemsOfOneType, I::SixGems, I::Sword},
         kHigherGem},
        {"complete leg after rings", {I::ThreeRings, I::WirtsLeg, I::TownPortalTome}, kCowLevel},
        {"complete axe after an incomplete spear", {I::Spear, I::Axe, I::TwoDaggers}, kThrowingAxe},
        {"incomplete axe after a complete spear", {I::Spear, I::QuiverOfArrows, I::Axe}, kNothing},
        {"no-partner bolts after a complete full rejuvenation",
         {I::ThreeHealthPotions, I::ThreeManaPotions, I::Gem, I::TwoQuiversOfBolts},
         kQuiverOfArrows},
        {"no-partner rings before an incomplete health",
         {I::ThreeRings, I::ThreeHealthPotions},
         kNothing},
    };
    for (const LookupCase& lookupCase : cases) {
        // All rows share one expectation, so the trace is what tells which of them failed.
        SCOPED_TRACE(lookupCase.what);
        EXPECT_EQ(LookupCubeResult(Selected(lookupCase.selected)), lookupCase.expected);
    }
}

// Bit n stands for the ingredient whose enumerator has value n.
using Mask = std::uint32_t;
// Twenty ingredients make 1,048,576 selections. Mask has 32 bits, so the count of ingredients must
// stay below 32 for this shift to hold.
constexpr Mask kSelectionCount = Mask{1} << kIngredientCount;

// An enumerator with value 3 gives the mask 8. This numbering needs enumerators that run from 0 to
// kIngredientCount - 1 without gaps, because SelectionOf casts bit numbers straight back to
// ingredients.
constexpr Mask Bit(I ingredient) {
    return Mask{1} << static_cast<unsigned>(ingredient);
}

constexpr bool Has(Mask mask, I ingredient) {
    return (mask & Bit(ingredient)) != 0;
}

// Sets or clears each flag explicitly: mask 5, binary 101, selects the ingredients with values 0
// and 2 and passes false for the other eighteen.
CubeSelection SelectionOf(Mask mask) {
    CubeSelection selection;
    for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
        selection.Select(static_cast<I>(bit), ((mask >> bit) & 1U) != 0);
    }
    return selection;
}

// Turns a set into the form that the tests below can combine with & and |.
Mask MaskOf(IngredientSet set) {
    Mask mask = 0;
    for (I ingredient : AllIngredients()) {
        if (set.Contains(ingredient)) {
            mask |= Bit(ingredient);
        }
    }
    return mask;
}

// The ingredients by the values of their enumerators.
std::string Describe(Mask mask) {
    std::string names;
    for (I ingredient : AllIngredients()) {
        if (Has(mask, ingredient)) {
            // The separator goes in only once something precedes it, so mask 5 gives "{0 2}" and
            // mask 0 gives "{}".
            names += names.empty() ? "" : " ";
            names += std::to_string(static_cast<int>(ingredient));
        }
    }
    return "{" + names + "}";
}

// The first selection for which `holds` fails, if any.
template <typename Property> std::optional<Mask> FirstCounterexample(Property holds) {
    // Counting upwards makes the reported counterexample the smallest failing mask, and the same
    // one on each run. An empty result means that the property held for every selection.
    for (Mask mask = 0; mask < kSelectionCount; ++mask) {
        if (!holds(mask, SelectionOf(mask))) {
            return mask;
        }
    }
    return std::nullopt;
}

TEST(CubeLookupOverEverySelection, GivesATextExactlyWhenAFirstIngredientIsSelected) {
    Mask firstGroup = 0;
    for (I first : kFirstIngredients) {
        firstGroup |= Bit(first);
    }
    const std::optional<Mask> failing =
        FirstCounterexample([firstGroup](Mask mask, const CubeSelection& selection) {
            const Answer answer = LookupCubeResult(selection);
            // An empty optional also compares unequal to "", so the second condition only bites
            // when there is an answer: that answer must not be an empty text.
            return answer.has_value() == ((mask & firstGroup) != 0) && answer != "";
        });
    // The streamed operands are evaluated only when the expectation fails, so the empty optional
    // is not dereferenced on success.
    EXPECT_FALSE(failing) << Describe(*failing) << " gives "
                          << Shown(LookupCubeResult(SelectionOf(*failing)));
}

// The window disables the partners a first ingredient does not admit but leaves them selected;
// they must not change the answer.
TEST(CubeLookupOverEverySelection, IgnoresPartnersThatNoSelectedFirstIngredientAdmits) {
    std::array<Mask, kIngredientCount> admitted{};
    for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
        // The shift binds tighter than the |, so each entry holds the admitted partners plus the
        // ingredient itself. Without its own bit, kept would drop the first ingredient along with
        // the stray partners.
        admitted[bit] = MaskOf(grimhollow::AdmittedPartners(static_cast<I>(bit))) | Mask{1} << bit;
    }
    // Reduces a selection to its first ingredients and the partners that at least one of them
    // admits. Rings, sword and gem reduce to rings alone; axe, daggers and sword reduce to axe and
    // daggers. A selection of partners only reduces to nothing, and both sides then have no text.
    const auto kept = [&admitted](Mask mask) {
        Mask keep = 0;
        for (std::size_t bit = 0; bit < kIngredientCount; ++bit) {
            if (kFirstIngredients.contains(static_cast<I>(bit)) && ((mask >> bit) & 1U)) {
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

// The expected partners are written out here by hand. The gem has a column of its own because it
// can be admitted together with a partner from the second group, as the health potions do.
TEST(CubeAdmittedPartners, MatchTheAdmittedPartnersTable) {
    struct Expected {
        I first;
        std::optional<I> secondGroup;
        bool admitsGem;
    };
    const Expected table[] = {
        {I::ThreeRings, std::nullopt, false},
        {I::ThreeAmulets, std::nullopt, false},
        {I::ThreeHealthPotions, I::ThreeManaPotions, true},
        {I::ThreeGemsOfOneType, std::nullopt, false},
        {I::SixGems, I::Sword, false},
        {I::TwoQuiversOfBolts, std::nullopt, false},
        {I::TwoQuiversOfArrows, std::nullopt, false},
        {I::Spear, I::QuiverOfArrows, false},
        {I::Axe, I::TwoDaggers, false},
        {I::ThreePerfectGems, I::MagicItem, false},
        {I::GasPotions, I::HealingPotion, false},
        {I::WirtsLeg, I::TownPortalTome, false},
    };
    for (I ingredient : AllIngredients()) {
        SCOPED_TRACE(static_cast<int>(ingredient));
        // Stays empty for an ingredient that has no row, so the test also demands that partners
        // admit nothing.
        IngredientSet expected;
        for (const Expected& row : table) {
            if (row.first == ingredient) {
                if (row.secondGroup) {
                    expected.Insert(*row.secondGroup);
                }
                if (row.admitsGem) {
                    expected.Insert(I::Gem);
                }
            }
        }
        EXPECT_EQ(grimhollow::AdmittedPartners(ingredient), expected);
    }
}

// With exactly one owner per partner, choosing a first ingredient settles which partners can
// matter to it, and no partner is unreachable.
TEST(CubeAdmittedPartners, EachPartnerBelongsToExactlyOneFirstIngredient) {
    for (I partner : AllIngredients()) {
        if (kFirstIngredients.contains(partner)) {
            continue;
        }
        SCOPED_TRACE(static_cast<int>(partner));
        int admittedBy = 0;
        // Runs over all ingredients and not just the first ones, so a partner that wrongly
        // admitted another partner would be caught by the check inside.
        for (I first : AllIngredients()) {
            if (grimhollow::AdmittedPartners(first).Contains(partner)) {
                ++admittedBy;
                EXPECT_TRUE(kFirstIngredients.contains(first)) << static_cast<int>(first);
            }
        }
        EXPECT_EQ(admittedBy, 1);
    }
    EXPECT_TRUE(grimhollow::AdmittedPartners(I::ThreeHealthPotions).Contains(I::Gem));
}

} // namespace
