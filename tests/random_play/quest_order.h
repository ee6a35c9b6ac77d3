#pragma once
// The order of each town's quest, in the stage words the quests compare: what "a quest stage
// only moves forward" means.
#include <string>

// Whether `to` is a stage of the town's quest that comes after `from` (any stage of it comes
// after one the quest does not know, "" among them). False for a name that is no town.
bool laterStage(const std::string& town, const std::string& from, const std::string& to);
