#pragma once
// Each town's quest sets its hooks on its town screen (setTownQuestHooks); registerQuests
// calls all seven.
void registerDalmuthQuest();
void registerOsgalothQuest();
void registerPeromaticaQuest();
void registerPallethQuest();
void registerTyroliaQuest();
void registerSCircleQuest();
void registerOgrinQuest();
