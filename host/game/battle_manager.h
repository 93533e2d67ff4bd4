// The battle view of the map layer (the battle manager, MapLayer getNewBattleManager) and the
// host's battle globals. The battle manager is a node: the battle screen's own controls and the
// layer's battle pop-ups hang below it.
//
// The stand-in runs no battle: it keeps every call it is given, in order (calls()), and writes
// each to the host trace as "battle <call>" (the globals as "host <call>"), so tests and
// scenarios can see what the layer asked of the battle.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Host;
class MapLayer;

class NewBattleManager : public ZUNode {
public:
    static std::shared_ptr<NewBattleManager> node();

    // The battle's time setting: 1 on boss maps, no argument elsewhere.
    void setAllTime(std::optional<int> mode = std::nullopt);
    // Ends a running revive count-down.
    void claerReviveCountDown();
    // Prepares the battle's special-skill guide.
    void createDaZhaoGuide();
    // true holds the battle (the fighters wait), false releases it.
    void setGoStatus(bool hold);
    bool IsGoStatus() const { return m_hold; }
    // Shows the lost-battle screen.
    void showBattleLost();
    // Shows the won-battle screen.
    void showBattleWin();
    // The door to the next stage stands at the map point; the hero walking onto it moves on.
    void setChangeMapDoorPos(ZUPoint at);
    const std::optional<ZUPoint>& getChangeMapDoorPos() const { return m_door; }

    const std::vector<std::string>& calls() const { return m_calls; }

private:
    void record(std::string call);
    bool m_hold = false;
    std::optional<ZUPoint> m_door;
    std::vector<std::string> m_calls;
};

// The battle view the host puts up for a battle: a battle manager as large as the engine's
// window, on the running scene itself (above the UI root, so that hiding the UI leaves the battle
// shown), tagged kBattleViewTag. It holds the battle screen's own nodes that the layer looks up
// below the battle node: the holder 2018 of the battle's name banner, the screen 2020 with the
// direction pad 2013, and the attack control 2011. It becomes the map layer's battle node; a
// battle view up before is taken down. Null (and no battle node) without a running scene.
inline constexpr int kBattleViewTag = 9001;
std::shared_ptr<NewBattleManager> showBattleView(Host& host);
// Takes the battle view down: the map layer has no battle node.
void hideBattleView(Host& host);

// The map layer's battle manager; null without a map layer, without a battle view, or when the
// battle node is not a battle manager.
std::shared_ptr<NewBattleManager> getNewBattleManager(MapLayer* map);

// The host's battle processor: the battle scene of the running map. The stand-in keeps what it
// is asked (traced as "battle <call>").
class BattleProcessor {
public:
    // Null without a host.
    static BattleProcessor* getSingleton();
    bool getIsInBattle() const { return m_inBattle; }
    void setIsInBattle(bool v) { m_inBattle = v; }
    // Takes the battle scene down (after a lost battle's advice has been read).
    void removeBattle();
    int battlesRemoved() const { return m_removed; }

private:
    bool m_inBattle = false;
    int m_removed = 0;
};

// ---- the host's battle globals
// Starts the pending battle of the map.
void beginBattle();
// Ends the battle on the map.
void endBattle();
// The boss fight's dialog opens (false) or ends (true); the fight starts on true.
void beginBossBattle(bool start);
// The host's clean-up after a lost battle (called when a map without battles has loaded).
void BattleFailure();
