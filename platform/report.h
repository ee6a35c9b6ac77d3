#pragma once
// Problems the player should hear of that do not stop the game (a sound or picture that is
// missing, no audio device): each is said once on standard error, however often it happens.
#include <string>
#include <vector>

namespace platform {

void reportOnce(const std::string& problem);
// What has been said so far, in order (tests).
const std::vector<std::string>& reportedProblems();

} // namespace platform
