#pragma once

// The Horadric Cube's ingredients and formulae, and the lookups the cube window makes.
// Pure data: no window, no input of its own, no failure.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace grimhollow {

// What the player can put into the cube. A formula is built on one of the first twelve and may
// need one or two of the others beside it.
enum class Ingredient : std::uint8_t {
    ThreeRings,
    ThreeAmulets,
    ThreeHealthPotions,
    ThreeGemsOfOneType,
    SixGems,
    TwoQuiversOfBolts,
    TwoQuiversOfArrows,
    Spear,
    Axe,
    ThreePerfectGems,
    GasPotions,
    WirtsLeg,
    ThreeManaPotions,
    Sword,
    QuiverOfArrows,
    TwoDaggers,
    MagicItem,
    HealingPotion,
    TownPortalTome,
    Gem,
};

inline constexpr std::size_t kIngredientCount = static_cast<std::size_t>(Ingredient::Gem) + 1;

// Every ingredient, in the order of the enumeration.
constexpr std::array<Ingredient, kIngredientCount> AllIngredients() {
    std::array<Ingredient, kIngredientCount> all{};
    for (std::size_t index = 0; index < all.size(); ++index) {
        all[index] = static_cast<Ingredient>(index);
    }
    return all;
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

// Which ingredients the player has chosen. Any combination is valid, including ones the window
// cannot produce.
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

// In order of evaluation: the six gems come before the three gems of one type.
inline constexpr auto kCubeFormulaTable = std::to_array<CubeFormula>({
    {1, Ingredient::ThreeRings, {}, "One Random Amulet", false},
    {2, Ingredient::ThreeAmulets, {}, "One Random Ring", false},
    {3,
     Ingredient::ThreeHealthPotions,
     {Ingredient::ThreeManaPotions},
     "One Rejuvenation Potion",
     true},
    {4,
     Ingredient::ThreeHealthPotions,
     {Ingredient::ThreeManaPotions, Ingredient::Gem},
     "One Full Rejuvenation Potion",
     false},
    {5, Ingredient::SixGems, {Ingredient::Sword}, "One Socketed Long Sword", true},
    {6, Ingredient::ThreeGemsOfOneType, {}, "1 Higher Grade Gem of the Same Type", false},
    {7, Ingredient::TwoQuiversOfBolts, {}, "One Quiver of Arrows", false},
    {8, Ingredient::TwoQuiversOfArrows, {}, "One Quiver of Bolts", false},
    {9, Ingredient::Spear, {Ingredient::QuiverOfArrows}, "One Stack of Javelins", true},
    {10, Ingredient::Axe, {Ingredient::TwoDaggers}, "Throwing Axe", true},
    {11,
     Ingredient::ThreePerfectGems,
     {Ingredient::MagicItem},
     "One New Random Magic Item of the Same Type",
     true},
    {12, Ingredient::GasPotions, {Ingredient::HealingPotion}, "One Antidote Potion", true},
    {13, Ingredient::WirtsLeg, {Ingredient::TownPortalTome}, "Secret Cow Level", true},
});

// No text means the caller leaves its result display as it is. The last row that fires decides.
std::optional<std::string_view> LookupCubeResult(const CubeSelection& selection);

// Whether a formula is built on the ingredient; the others are partners.
bool IsFirstIngredient(Ingredient ingredient);

// The partners that the first ingredient's formulae use; empty for an ingredient that no formula
// is built on.
IngredientSet AdmittedPartners(Ingredient first);

} // namespace grimhollow
