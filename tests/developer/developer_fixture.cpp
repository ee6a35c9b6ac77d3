#include "developer_fixture.h"

#include "app/register_game_screens.h"
#include "core/screen_names.h"

#include "platform/screens.h"

#include <algorithm>
#include <memory>

void DeveloperTest::SetUp() {
    HeadlessTest::SetUp();
    registerGameScreens();
    platform::registerScreen(screens::Underworld, [] { return std::make_unique<UnderworldStandIn>(); });
}

Developer& DeveloperTest::openDeveloper() {
    dev().show();
    return dev();
}

void DeveloperTest::fillMap(int rows, int width, char letter) {
    // Every row is emptied first, so any row at or past `rows` ends up empty.
    for (auto& row : G.Map)
        row.clear();
    for (int r = 0; r < rows; ++r)
        setMapRow(r, std::string(static_cast<std::size_t>(width), letter));
}

int DeveloperTest::countLetter(char letter) {
    int n = 0;
    for (const auto& row : G.Map)
        n += static_cast<int>(std::count(row.begin(), row.end(), letter));
    return n;
}
