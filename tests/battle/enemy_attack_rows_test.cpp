// Every attack row of every enemy, at the lowest, a middle and the highest random value,
// against the rules of the game's design worked in double precision.
#include "battle_fixture.h"

#include <cmath>
#include <functional>

namespace {

// Rounds down, as the formulas below do after scaling the random value.
double F(double x) {
    return std::floor(x);
}
// With the default rounding mode, 68.5 gives 68 and 69.5 gives 70.
double RN(double x) {
    return std::nearbyint(x);
} // halves to even

// How each row is driven and checked: Plain draws R and takes life; NoDraw takes no R; Drain and
// DrainNoBlank also add the damage to the enemy's life and differ only in the label's blank; Death
// and Escape take no R and deal 0.
enum Kind { Plain, NoDraw, Drain, DrainNoBlank, Death, Escape };

// One attack row: the enemy, the inclusive range of rolls it covers, its kind, and the expected
// damage from R, the damage maximum and the damage minimum.
struct Row {
    const char* enemy;
    int from, to;
    Kind kind;
    std::function<double(double R, double Mx, double Mn)> damage;
};

// Wraps an expression in a lambda of R, Mx and Mn; the void casts keep formulas that ignore some
// of them free of unused-parameter warnings.
#define D(expr)                                                                                              \
    [](double R, double Mx, double Mn) {                                                                     \
        (void)R;                                                                                             \
        (void)Mx;                                                                                            \
        (void)Mn;                                                                                            \
        return (expr);                                                                                       \
    }

// Built once on the first call and kept for the rest of the process. Example: Wolf roll 0 at R =
// 0.5 with range 137-411 gives F(0.5 * 274) + 137 = 274.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"Wolf", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Wolf", 3, 5, Plain, D(F(R * (1.2 * Mx - 0.5 * Mn) + 0.7 * Mn))},
        {"Wolf", 6, 7, Plain, D(F(R * (1.1 * Mx - Mn) + 1.1 * Mn))},
        {"Wolf", 8, 9, NoDraw, D(Mx)},
        {"Big Lizard", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Big Lizard", 3, 5, Plain, D(F(R * (1.25 * Mx - Mn) + 0.6 * Mn))},
        {"Big Lizard", 6, 7, Plain, D(F(R * (1.1 * Mx - 0.9 * Mn) + 1.25 * Mn))},
        {"Big Lizard", 8, 9, Plain, D(F(R * (Mx - 0.6 * Mn)) + Mn)},
        {"Golem", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Golem", 3, 5, Plain, D(F(R * (1.1 * Mx - 0.9 * Mn + 1)) + Mn)},
        {"Golem", 6, 7, NoDraw, D(F((Mx - Mn) * 0.5))},
        {"Golem", 8, 9, Plain, D(F(R * (1.3 * Mx - Mn)) + Mn)},
        {"Orc", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Orc", 3, 5, Plain, D(F(R * (1.3 * Mx - Mn)) + Mn)},
        {"Orc", 6, 7, Plain, D(F(R * (1.2 * Mx - 0.8 * Mn) + 1.1 * Mn))},
        {"Orc", 8, 9, NoDraw, D(Mx)},
        {"Skeleton", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Skeleton", 3, 5, NoDraw, D(F((Mx - Mn) * 0.5))},
        {"Skeleton", 6, 7, Plain, D(F(R * (1.3 * Mx - 0.75 * Mn) + 0.75 * Mn))},
        {"Skeleton", 8, 9, Plain, D(F(R * (1.4 * Mx - Mn) + 0.9 * Mn))},
        {"Zombie", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Zombie", 3, 5, NoDraw, D(Mx)},
        {"Zombie", 6, 7, Plain, D(RN(F(R * (Mx - Mn)) + 1.5 * Mn))},
        {"Zombie", 8, 9, Plain, D(F(R * (1.6 * Mx - Mn)) + Mn)},
        {"Sword Wraith", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Sword Wraith", 3, 5, Drain, D(RN(F(R * (0.8 * Mx - 0.5 * Mn + 1)) + 0.5 * Mn))},
        {"Sword Wraith", 6, 7, Plain, D(F(R * (Mx - 0.9 * Mn) + 1.2 * Mn))},
        {"Sword Wraith", 8, 9, Plain, D(F(R * (1.25 * Mx - Mn)) + Mn)},
        {"Nightwalker", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Nightwalker", 3, 5, Plain, D(F(R * (Mx - 0.9 * Mn)) + Mn)},
        {"Nightwalker", 6, 7, Plain, D(F(R * (1.25 * Mx - Mn) + 1.3 * Mn))},
        {"Nightwalker", 8, 9, Plain, D(F(R * (1.7 * Mx - Mn)) + Mn)},
        {"Haft", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Haft", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn) + 0.7 * Mn) * 2)},
        {"Haft", 6, 7, Plain, D(F(R * (1.2 * Mx - 0.95 * Mn + 1) + 0.9 * Mn))},
        {"Haft", 8, 9, Plain, D(F(R * (1.5 * Mx - Mn) + 1.5 * Mn))},
        {"Reaper", 0, 32, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Reaper", 33, 56, Plain, D(F(R * (1.3 * Mx - 0.75 * Mn) + 0.5 * Mn))},
        {"Reaper", 57, 89, Drain, D(F(R * (1.1 * Mx - 0.75 * Mn) + 0.5 * Mn))},
        {"Reaper", 90, 99, Death, D(0)},
        {"Dragon", 0, 2, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Dragon", 3, 5, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Dragon", 6, 7, Plain, D(F(R * (1.3 * Mx - Mn) + 1.25 * Mn))},
        {"Dragon", 8, 9, Plain, D(F(R * (1.5 * Mx - 0.9 * Mn) + 1.2 * Mn))},
        {"Death Knight", 0, 32, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Death Knight", 33, 56, DrainNoBlank, D(F(R * (1.2 * Mx - 0.75 * Mn) + 0.5 * Mn))},
        {"Death Knight", 57, 89, Plain, D(F(R * (1.25 * Mx - Mn) + 1.1 * Mn))},
        {"Death Knight", 90, 99, Death, D(0)},
        {"Quorona", 0, 2, Plain, D(F(R * (1.5 * Mx - Mn)) + Mn)},
        {"Quorona", 3, 5, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Quorona", 6, 7, Plain, D(RN(F(R * (2 * Mx - 1.2 * Mn + 1)) + 1.2 * Mn))},
        {"Quorona", 8, 9, Plain, D(F(R * (4 * Mx - Mn)) + Mn)},
        {"Thief", 0, 30, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Thief", 31, 55, Plain, D(RN(F(R * (1.25 * Mx - 0.5 * Mn)) + 0.5 * Mn) * 2)},
        {"Thief", 56, 89, Plain, D((F(R * (1.2 * Mx - Mn)) + Mn) * 2)},
        {"Thief", 90, 99, Escape, D(0)},
        {"Elven Blade Warrior", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Elven Blade Warrior", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn) + 0.7 * Mn) * 2)},
        {"Elven Blade Warrior", 6, 7, Plain, D(F(R * (1.3 * Mx - 0.9 * Mn) + 1.2 * Mn))},
        {"Elven Blade Warrior", 8, 9, Plain, D(F(F(R * (Mx - Mn) + 0.8 * Mn) * 2.5))},
        {"Heq", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Heq", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Heq", 6, 7, Plain, D(F(R * (1.25 * Mx - Mn) + 1.15 * Mn))},
        {"Heq", 8, 9, Plain, D(F(R * (1.3 * Mx - Mn) + 1.2 * Mn))},
        {"Knight", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Knight", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Knight", 6, 7, Plain, D(F(R * (1.25 * Mx - Mn) + 1.2 * Mn))},
        {"Knight", 8, 9, Plain, D(F(R * (1.4 * Mx - 0.8 * Mn) + 1.1 * Mn))},
        {"Wizard", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Wizard", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Wizard", 6, 7, Plain, D(F(R * (1.25 * Mx - Mn) + 1.3 * Mn))},
        {"Wizard", 8, 9, Plain, D(F(R * (1.5 * Mx - 0.9 * Mn) + 1.2 * Mn))},
        {"Chicken", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Chicken", 3, 5, Plain, D(F(R * (Mx - Mn + 10)) + Mn)},
        {"Chicken", 6, 7, Plain, D(RN(F(R * (1.1 * Mx - Mn)) + 1.2 * Mn))},
        {"Chicken", 8, 9, Plain, D(F(R * (2 * Mx - 1.1 * Mn)) + 2 * Mn)},
        {"Peasant", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Peasant", 3, 5, Plain, D(F(R * (1.5 * Mx - Mn)) + Mn)},
        {"Peasant", 6, 7, Plain, D(RN(F(R * (1.3 * Mx - Mn)) + 1.1 * Mn))},
        {"Peasant", 8, 9, Plain, D(RN(F(R * (2 * Mx - Mn)) + 1.2 * Mn))},
        {"Priest", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Priest", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Priest", 6, 7, Plain, D(F(R * (1.3 * Mx - Mn) + 1.25 * Mn))},
        {"Priest", 8, 9, Plain, D(F(R * (1.5 * Mx - 0.9 * Mn) + 1.3 * Mn))},
        {"Royal Guard", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Royal Guard", 3, 5, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Royal Guard", 6, 7, Plain, D(F(R * (1.3 * Mx - Mn) + 1.15 * Mn))},
        {"Royal Guard", 8, 9, Plain, D(F(R * (1.2 * Mx - 0.9 * Mn) + 1.25 * Mn))},
        {"Eretharr", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Eretharr", 3, 4, Plain, D(F(R * (1.25 * Mx - Mn)) + Mn)},
        {"Eretharr", 5, 6, Plain, D(F(R * (1.1 * Mx - Mn) + 1.4 * Mn))},
        {"Eretharr", 7, 8, Plain, D(F(R * (1.5 * Mx - Mn) + 1.2 * Mn))},
        {"Eretharr", 9, 9, Drain, D(F(R * (Mx - Mn) * 0.75 + 0.5 * Mn))},
        {"Skeleton Commander", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"Skeleton Commander", 3, 4, Plain, D(F(R * (1.2 * Mx - Mn)) + Mn)},
        {"Skeleton Commander", 5, 6, Plain, D(F(R * (1.1 * Mx - Mn) + 1.25 * Mn))},
        {"Skeleton Commander", 7, 8, Plain, D(F(R * (1.3 * Mx - Mn) + 1.4 * Mn))},
        {"Skeleton Commander", 9, 9, Plain, D(F(R * (1.5 * Mx - 0.95 * Mn) + 1.1 * Mn))},
        {"KPolyform", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"KPolyform", 3, 4, Plain, D(F(R * (1.25 * Mx - Mn)) + Mn)},
        {"KPolyform", 5, 6, Plain, D(F(R * (1.1 * Mx - Mn) + 1.4 * Mn))},
        {"KPolyform", 7, 8, Plain, D(F(R * (1.5 * Mx - Mn) + 1.5 * Mn))},
        {"KPolyform", 9, 9, Drain, D(F(R * (Mx - Mn) * 0.75) + Mn)},
        {"WPolyform", 0, 2, Plain, D(F(R * (Mx - Mn)) + Mn)},
        {"WPolyform", 3, 4, Plain, D(F(R * (1.25 * Mx - Mn)) + Mn)},
        {"WPolyform", 5, 6, Plain, D(F(R * (1.1 * Mx - Mn) + 1.4 * Mn))},
        {"WPolyform", 7, 8, Plain, D(F(R * (1.5 * Mx - Mn) + 1.5 * Mn))},
        {"WPolyform", 9, 9, Drain, D(F(R * (Mx - Mn) * 0.75) + Mn)},
    };
    return r;
}

// The three enemies that roll out of 100; their turn takes an extra leading draw, scripted as 0.0,
// before the roll.
bool hundred(const std::string& e) {
    return e == "Reaper" || e == "Death Knight" || e == "Thief";
}

} // namespace

// Drives one enemy turn per combination of a row's first and last roll, R at 0, 0.5 and just under
// 1, and three damage ranges, then compares damage, roll, life and enemy life with the row's
// formula.
TEST_F(BattleTest, EveryEnemyAttackRowAtLowMiddleAndHighestRandomValues) {
    // Fails when rows are added or dropped without the count being updated.
    ASSERT_EQ(rows().size(), 108u);
    // The largest double below 1.0, so R never reaches 1.
    const double highest = std::nextafter(1.0, 0.0);
    // Odd minima make the 0.5 * Mn terms end in .5 and so exercise RN: with 137, the Sword Wraith
    // drain at R = 0 is RN(0 + 68.5) = 68.
    const std::pair<int, int> ranges[] = {{137, 411}, {10, 70}, {4501, 9000}}; // odd minima round to even
    makeCharacter("Knight", 10);
    // The screen is loaded with no fight begun, so each turn below runs on the values set by hand.
    openFreeBattles();
    for (const Row& row : rows()) {
        // Both ends of the inclusive range, so a wrong boundary between neighbouring rows shows.
        for (int roll : {row.from, row.to}) {
            for (double R : {0.0, 0.5, highest}) {
                for (auto [min, max] : ranges) {
                    SCOPED_TRACE(std::string(row.enemy) + " roll " + std::to_string(roll) + " R " +
                                 std::to_string(R) + " range " + std::to_string(min) + "-" +
                                 std::to_string(max));
                    G.EnemyName = row.enemy;
                    G.EnemyDamageMin = min;
                    G.EnemyDamageMax = max;
                    // Life and HP far above any damage, so neither side falls and each hit shows
                    // as a plain difference; both are reset on every pass.
                    G.EnemyLife = 1000000;
                    G.HP = 100000000;
                    // Every other kind runs without it, so its damage reaches HP.
                    G.GodMode = row.kind == Death; // the talisman's power wards the blow off
                    std::vector<double> draws;
                    // pick centres the draw in the roll's slot: pick(7, 10) = 0.75 gives roll 7 of
                    // 10.
                    if (hundred(row.enemy))
                        draws = {0.0, pick(roll, 100)};
                    else
                        draws = {pick(roll, 10)};
                    // Only rows whose damage depends on R take the R draw; the order is roll, R,
                    // then the victory number.
                    bool drawsR = row.kind != NoDraw && row.kind != Death && row.kind != Escape;
                    if (drawsR) draws.push_back(R);
                    draws.push_back(0.0); // the victory text's number
                    script(draws);
                    // Cleared so that the later non-empty check proves this turn wrote an attack
                    // text.
                    battle().Eattacktext.clear();
                    // Enabling the re-attack timer and letting the 1 ms timers run plays the
                    // enemy's turn.
                    battle().tmreattack.setEnabled(true);
                    settle();
                    // A draw left over means the turn took fewer numbers than the row's kind
                    // expects.
                    expectDrawsUsed();
                    ASSERT_TRUE(battle().loaded());
                    // Every formula already floors, rounds or adds whole numbers, so the cast to
                    // an integer loses nothing.
                    auto expected = static_cast<std::int64_t>(row.damage(R, max, min));
                    EXPECT_EQ(G.EnemyDamage, expected);
                    EXPECT_EQ(G.EnemyAttackRoll, roll);
                    EXPECT_FALSE(battle().Eattacktext.empty());
                    // Death rows run under GodMode, and HP is not compared for them.
                    if (row.kind != Death) {
                        EXPECT_EQ(G.HP, 100000000 - expected);
                    }
                    bool drains = row.kind == Drain || row.kind == DrainNoBlank;
                    // A drain heals the enemy by the full damage; every other row leaves the
                    // enemy's life at 1000000.
                    EXPECT_EQ(G.EnemyLife, 1000000 + (drains ? expected : 0));
                    if (drains) {
                        // The Drain label has a blank after the colon and the DrainNoBlank label
                        // has none.
                        EXPECT_EQ(battle().lblehp.caption(),
                                  std::string(row.kind == Drain ? "Enemy Life: " : "Enemy Life:") +
                                      std::to_string(G.EnemyLife));
                    }
                }
            }
        }
    }
}
