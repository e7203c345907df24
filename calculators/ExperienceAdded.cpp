#include "calculators/ExperienceAdded.h"

#include <array>

namespace grimhollow {

namespace {

struct PlayersRow {
    std::string_view prefix; // the count inside it is fixed text, not formatted
    Single multiplier;
};

// Row N is for N + 1 players. The multipliers are the game's own, not rounded thirds.
constexpr std::array<PlayersRow, 8> kPlayers{{
    {"Monsters will have 1 times their hits and you will get ", 1.0f},
    {"Monsters will have 2 times their hits and you will get ", 1.667f},
    {"Monsters will have 3 times their hits and you will get ", 2.334f},
    {"Monsters will have 4 times their hits and you will get ", 3.0f},
    {"Monsters will have 5 times their hits and you will get ", 3.668f},
    {"Monsters will have 6 times their hits and you will get ", 4.335f},
    {"Monsters will have 7 times their hits and you will get ", 5.0f},
    {"Monsters will have 8 times their hits and you will get ", 5.669f},
}};

} // namespace

std::optional<std::string> ExperienceAddedAnswer(std::string_view playerCountText) {
    const Integer playerCount = TextToInteger(playerCountText);
    if (playerCount < 1 || playerCount > static_cast<Integer>(kPlayers.size())) {
        return std::nullopt;
    }
    const PlayersRow& row = kPlayers[static_cast<std::size_t>(playerCount - 1)];
    return std::string(row.prefix) + SingleToText(row.multiplier) + " times more experience.";
}

} // namespace grimhollow
