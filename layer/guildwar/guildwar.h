// Guild battles and expeditions: what other subsystems call. Until these screens are built the
// bodies are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Opens the guild-war bracket window 4223 unless it is open.
void armyGroupFight3_showArmyGroupFight3Wnd();
// Removes the guild-battle overlay (child 7014 of the scene's UI root).
void closeSocietyBattleNode();
// Back on a town map after an expedition boss fight: asks the expedition boss list again (a guild
// member), whose last part opens window 4419.
void SocietyExpedition_quitMapFunction();
// Asks the campaign report (_MSG_SYNWAR ACTION_TRIBEWAR_WARVIEW).
void armyGroupFight3_sendLookReport();
// The guild-war spoils replies of _MSG_ARENA (43 the spoils list, 44 the participants), the stream
// after the sub-action; any other action does nothing.
class ZUDataTransStream;
void setTrophieInfo(int action, ZUDataTransStream& stream);
