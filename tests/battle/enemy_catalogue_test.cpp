// Every enemy of the catalogue can be fought: its turn finds an attack row for each roll it
// can draw, and the battle screen has its picture.
#include "battle/enemy_attacks.h"
#include "battle/enemy_catalogue.h"

#include "platform/files.h"
#include "platform/image.h"

#include <gtest/gtest.h>

TEST(EnemyCatalogue, EveryEnemyHasAnAttackForEachRollAndItsPicture) {
    platform::setDataFolder(VARNHOLM_DATA_DIR);
    ASSERT_FALSE(enemyCatalogue().empty());
    for (const EnemyEntry& enemy : enemyCatalogue()) {
        SCOPED_TRACE(enemy.name);
        const int rolls = rollsOfAHundred(enemy.name) ? 100 : 10;
        for (int roll = 0; roll < rolls; ++roll) {
            const EnemyAttack* row = findEnemyAttack(enemy.name, roll);
            ASSERT_NE(row, nullptr) << "no attack row for roll " << roll;
            EXPECT_NE(row->text, nullptr);
        }
        EXPECT_NE(platform::findPicture("Battle", enemy.picture), nullptr) << enemy.picture;
    }
}
