// The game scene's main-interface node: the HUD layer over the map that the feature layer fills
// with its bars and buttons. It hangs on the running scene's UI root under tag 5918, made when it
// is first asked for while a map is shown. Its own host actions (the hero's role window, the
// chat panel, the stamina purchase, the tarot) are recorded so tests and scenarios can see them;
// onClickHero also opens the role window 2011 (host/kit/role_window.h).
#pragma once

#include "host/kit/node.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MainInterface : public ZUNode {
public:
    static constexpr int kTag = 5918;

    void onClickHero(int tag);
    void onClickChat(int tag) { record("onClickChat", tag); }
    void onClickVipBuyPower(int tag) { record("onClickVipBuyPower", tag); }
    void onClickTarot(int tag) { record("onClickTarot", tag); }
    // The host actions run, as "name(tag)".
    const std::vector<std::string>& actions() const { return m_actions; }

private:
    void record(const char* name, int tag);
    std::vector<std::string> m_actions;
};

class GameScene {
public:
    // The running scene's main-interface node; null when no map scene (scene tag 2) runs.
    static std::shared_ptr<MainInterface> getMainInterface();
};

// The host's chat service: the chat lines drawn over the map where the bottom bar folds away.
class ChatProcessor {
public:
    static ChatProcessor* getSingleton();
    void setChatTextVisible(bool visible) { m_textVisible = visible; }
    bool getChatTextVisible() const { return m_textVisible; }
    // Restarts the display of chat lines over the map (the stand-in counts the restarts).
    void starShowMessage() { ++m_restarts; }
    int messageDisplayRestarts() const { return m_restarts; }
    // Opens the chat window over the running screen (the stand-in counts the openings).
    void pushChatController() { ++m_chatOpenings; }
    int chatOpenings() const { return m_chatOpenings; }
    // Puts a player at the head of the private-chat list (portrait id, name, level and the chat
    // kind); the stand-in keeps each.
    struct HearInfo {
        int portrait = 0;
        std::string name;
        int level = 0;
        int kind = 0;
        bool operator==(const HearInfo&) const = default;
    };
    void addHearInfo(int portrait, const std::string& name, int level, int kind) {
        m_hearInfos.push_back({portrait, name, level, kind});
    }
    const std::vector<HearInfo>& hearInfos() const { return m_hearInfos; }
    // The names gTalkTo opened a private chat with, oldest first.
    std::vector<std::string>& talkedTo() { return m_talkedTo; }
    // A line in the chat as a system message (the stand-in keeps each, oldest first).
    void addSystemMessage(const std::string& text) { m_systemLines.push_back(text); }
    const std::vector<std::string>& systemLines() const { return m_systemLines; }
    // A line of marked-up text in the chat area (the stand-in keeps each, oldest first).
    void showChar(const std::string& text) { m_charLines.push_back(text); }
    const std::vector<std::string>& charLines() const { return m_charLines; }
    // Shields (true) or unshields the chat of the player of that name; the stand-in keeps each
    // call, oldest first, and the last word for each name.
    void setShield(const std::string& name, bool on) {
        m_shields.emplace_back(name, on);
        m_shielded[name] = on;
    }
    const std::vector<std::pair<std::string, bool>>& shieldCalls() const { return m_shields; }
    const std::map<std::string, bool>& shielded() const { return m_shielded; }

private:
    std::vector<std::string> m_systemLines;
    std::map<std::string, bool> m_shielded;
    bool m_textVisible = false;
    int m_restarts = 0;
    int m_chatOpenings = 0;
    std::vector<HearInfo> m_hearInfos;
    std::vector<std::string> m_talkedTo;
    std::vector<std::string> m_charLines;
    std::vector<std::pair<std::string, bool>> m_shields;
};

// Opens the host's private chat with the player of that name.
void gTalkTo(const std::string& name);
// Redraws the host's equipment-making screen (traced "host refresh_EquiptMakeScreen()").
void refresh_EquiptMakeScreen();
