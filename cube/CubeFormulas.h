#pragma once

// The Horadric Cube's ingredients and formulae, and the two lookups the cube window makes.
// Pure data: no window, no input of its own, no failure.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace grimhollow {

// Enumerators follow the window's option buttons in catalogue order, so that they index
// kIngredientCatalogue.
enum class Ingredient : std::uint8_t {
    Opt3Rings,
    Opt3Amulets,
    Opt3Health,
    Opt3Gems,
    Opt6Gems,
    Opt2Bolts,
    Opt2Arrows,
    Opt1Spear,
    Opt1Axe,
    Opt3Perfect,
    OptStaring,
    OptWirt,
    Opt3Mana,
    Opt1Sword,
    Opt1Arrow,
    Opt2Daggers,
    Opt1Magic,
    OptAnyHealing,
    OptTome,
    Opt1Gem,
};

inline constexpr std::size_t kIngredientCount = 20;

// Selection is exclusive only within a group: each group is its own container in the window.
enum class IngredientGroup : std::uint8_t {
    First,  // what a formula is built on
    Second, // the partner that some first ingredients need
    Third,  // the extra gem of the full rejuvenation formula
};

struct IngredientInfo {
    Ingredient ingredient;
    std::string_view buttonName;
    std::string_view caption;
    IngredientGroup group;
};

// Group by group, each in the window's top-to-bottom order.
inline constexpr std::array<IngredientInfo, kIngredientCount> kIngredientCatalogue{{
    {Ingredient::Opt3Rings, "opt3Rings", "3 Rings", IngredientGroup::First},
    {Ingredient::Opt3Amulets, "opt3Amulets", "3 Amulets", IngredientGroup::First},
    {Ingredient::Opt3Health, "opt3Health", "3 Health Potions", IngredientGroup::First},
    {Ingredient::Opt3Gems, "opt3Gems", "3 Gems (Same Type)", IngredientGroup::First},
    {Ingredient::Opt6Gems, "opt6Gems", "6 Gems (Any Type)", IngredientGroup::First},
    {Ingredient::Opt2Bolts, "opt2Bolts", "2 Quivers of Bolts", IngredientGroup::First},
    {Ingredient::Opt2Arrows, "opt2Arrows", "2 Quivers of Arrows", IngredientGroup::First},
    {Ingredient::Opt1Spear, "opt1Spear", "1 Spear", IngredientGroup::First},
    {Ingredient::Opt1Axe, "opt1Axe", "1 Axe", IngredientGroup::First},
    {Ingredient::Opt3Perfect, "opt3Perfect", "3 Perfect Gems (Any Type)", IngredientGroup::First},
    {Ingredient::OptStaring, "optStaring", "Starling Gas Potions", IngredientGroup::First},
    {Ingredient::OptWirt, "optWirt", "Wirt's Leg", IngredientGroup::First},
    {Ingredient::Opt3Mana, "opt3Mana", "3 Mana Potions", IngredientGroup::Second},
    {Ingredient::Opt1Sword, "opt1Sword", "1 Sword", IngredientGroup::Second},
    {Ingredient::Opt1Arrow, "opt1Arrow", "1 Quiver of Arrows", IngredientGroup::Second},
    {Ingredient::Opt2Daggers, "opt2Daggers", "2 Daggers", IngredientGroup::Second},
    {Ingredient::Opt1Magic, "opt1Magic", "1 Magic Item", IngredientGroup::Second},
    {Ingredient::OptAnyHealing, "optAnyHealing", "Any Type of Healing Potion",
     IngredientGroup::Second},
    {Ingredient::OptTome, "optTome", "Tome of Town Portal", IngredientGroup::Second},
    {Ingredient::Opt1Gem, "opt1Gem", "1 Gem (Any Type)", IngredientGroup::Third},
}};

constexpr const IngredientInfo& CatalogueEntry(Ingredient ingredient) {
    return kIngredientCatalogue[static_cast<std::size_t>(ingredient)];
}

class IngredientSet {
public:
    constexpr IngredientSet() = default;
    constexpr IngredientSet(std::initializer_list<Ingredient> ingredients) {
        for (Ingredient ingredient : ingredients) {
            Insert(ingredient);
        }
    }

    constexpr void Insert(Ingredient ingredient) { bits_ |= Bit(ingredient); }
    constexpr void Erase(Ingredient ingredient) { bits_ &= ~Bit(ingredient); }
    constexpr bool Contains(Ingredient ingredient) const { return (bits_ & Bit(ingredient)) != 0; }
    constexpr bool IsSubsetOf(IngredientSet other) const { return (bits_ & ~other.bits_) == 0; }
    constexpr int Size() const { return std::popcount(bits_); }

    constexpr IngredientSet& operator|=(IngredientSet other) {
        bits_ |= other.bits_;
        return *this;
    }
    constexpr bool operator==(const IngredientSet&) const = default;

private:
    static constexpr std::uint32_t Bit(Ingredient ingredient) {
        return std::uint32_t{1} << static_cast<unsigned>(ingredient);
    }

    std::uint32_t bits_ = 0;
};

// Which option buttons are selected. Any combination is valid, including ones the window's
// exclusive groups cannot produce.
class CubeSelection {
public:
    constexpr void Select(Ingredient ingredient, bool selected = true) {
        if (selected) {
            selected_.Insert(ingredient);
        } else {
            selected_.Erase(ingredient);
        }
    }
    constexpr bool IsSelected(Ingredient ingredient) const {
        return selected_.Contains(ingredient);
    }
    constexpr bool AreAllSelected(IngredientSet ingredients) const {
        return ingredients.IsSubsetOf(selected_);
    }

private:
    IngredientSet selected_;
};

struct CubeFormula {
    int position;
    Ingredient first;
    IngredientSet partners; // all required for the row to be complete
    std::string_view resultText;
    bool fallback; // an incomplete row answers kCubeFallbackText instead of leaving the answer
};

inline constexpr std::string_view kCubeFallbackText = "Nothing";

using CubeFormulaTable = std::array<CubeFormula, 13>;

// In order of evaluation, which is not the window's order: opt6Gems comes before opt3Gems.
inline constexpr CubeFormulaTable kCubeFormulaTable{{
    {1, Ingredient::Opt3Rings, {}, "One Random Amulet", false},
    {2, Ingredient::Opt3Amulets, {}, "One Random Ring", false},
    {3, Ingredient::Opt3Health, {Ingredient::Opt3Mana}, "One Rejuvenation Potion", true},
    {4,
     Ingredient::Opt3Health,
     {Ingredient::Opt3Mana, Ingredient::Opt1Gem},
     "One Full Rejuvenation Potion",
     false},
    {5, Ingredient::Opt6Gems, {Ingredient::Opt1Sword}, "One Socketed Long Sword", true},
    {6, Ingredient::Opt3Gems, {}, "1 Higher Grade Gem of the Same Type", false},
    {7, Ingredient::Opt2Bolts, {}, "One Quiver of Arrows", false},
    {8, Ingredient::Opt2Arrows, {}, "One Quiver of Bolts", false},
    {9, Ingredient::Opt1Spear, {Ingredient::Opt1Arrow}, "One Stack of Javelins", true},
    {10, Ingredient::Opt1Axe, {Ingredient::Opt2Daggers}, "Throwing Axe", true},
    {11,
     Ingredient::Opt3Perfect,
     {Ingredient::Opt1Magic},
     "One New Random Magic Item of the Same Type",
     true},
    {12, Ingredient::OptStaring, {Ingredient::OptAnyHealing}, "One Antidote Potion", true},
    {13, Ingredient::OptWirt, {Ingredient::OptTome}, "Secret Cow Level", true},
}};

// No text means the caller leaves its result display as it is. The last row that fires decides.
std::optional<std::string_view> LookupCubeResult(const CubeSelection& selection);

// The second- and third-group buttons that the first ingredient's rows use; empty for an
// ingredient that no row is built on.
IngredientSet AdmittedPartners(Ingredient first);

} // namespace grimhollow
