// The box game 5939 (module `Team`), played by the team of a room of kind 3. The two members beside
// the leader mark themselves ready, the leader starts, then the server names whose turn it is to
// open one of up to four boxes within 10 seconds; a box may hold a bomb. The server decides every
// outcome; the client shows it and opens the first closed box itself when the player's time runs
// out.
//
// Requests (_MSG_TEAM): S97 u8 box index 0-3 (a box's press, the count-down's end); S99 u8 1 ready /
// 0 not ready; S78 u32 own id (the leader's start, startPlay); S1 u8 3 at the window's close.
// Replies: 97 box state (stPandoraBox), 98 bomb (u8 box, u32 player, u8 end flag, str message),
// 99 ready (u32 player, u8 flag); the members come in _MSG_TEAMMEMBER 0.
//
// Window 5939 (layout 5939): buttons 2-5 the boxes (index on the wire = tag - 2); button 6 the
// member's ready button or the leader's start button; panel 7 the slots 0, 1, 2 with face frames
// 11/21/31 (face picture child tag 1), names 12/22/32, turn marks 13/23/33 and ready marks
// 14/24/34; label 8 the seconds left, label 9 the round; child 5000 the bomb banner.
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/team/team_room.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kBoxes = 4, kFirstBoxTag = 2;
constexpr TagPath kSeconds{"8"}, kRound{"9"};
constexpr int kBannerTag = 5000, kFaceTag = 1, kShadeTag = 9;
constexpr int kTurnSeconds = 10, kRedFrom = 3, kNewRoundWait = 2;
constexpr double kTick = 1.0, kRiseSeconds = 3.0;
constexpr int kBannerAnimation = 1182, kRiseAnimation = 1181;
constexpr uint32_t kLeaveFromBoxGame = 3;

// The controls of one member slot of panel 7.
struct Slot {
    int face, name, turn, ready;
};
constexpr std::array<Slot, 3> kSlots{{{11, 12, 13, 14}, {21, 22, 23, 24}, {31, 32, 33, 34}}};

// The button looks of "5939-6": background, pressed, title image.
struct ButtonLook {
    const char* background;
    const char* pressed;
    const char* title;
};
constexpr const char* kReadyBackground = "img/new00095.png";
constexpr const char* kReadyPressed = "img/new00096.png";
constexpr const char* kNotReadyTitle = "img/new00100.png";
constexpr const char* kReadyTitle = "img/new00098.png";
constexpr ButtonLook kStartDisabled{"img/new00096.png", "img/new00095.png", "img/new00097.png"};
constexpr ButtonLook kStartEnabled{"img/new00032.png", "img/new00033.png", nullptr};  // titled " " instead

TeamRoom* module() { return teamRoom(); }

using team_room::heroId;

bool heroLeads() {
    const Hero* h = Hero::getSingleton();
    return h && h->iSATeamLeader();
}

using team_room::kBoxAction;
using team_room::kBoxSlots;

// Box button i (0 to 3) below the window.
TagPath boxButton(int i) { return TagPath{kFirstBoxTag + i}; }

// Box i (1 to 4), closed or opened: "img/new000" and 2i+9 (closed) or 2i+8 (opened).
std::string boxImage(int box, bool opened) { return "img/new000" + std::to_string(2 * box + (opened ? 8 : 9)) + ".png"; }

// Gives the button a look when all its images resolve; false (the look kept) otherwise.
bool setLook(ZUButton& b, const char* background, const char* pressed, const char* title) {
    const std::string bg = RES(background), sel = RES(pressed), ti = title ? RES(title) : std::string();
    if (bg.empty() || sel.empty() || (title && ti.empty())) return false;
    b.setBackgroundImage(bg);
    b.setSelectedImage(sel);
    b.setTitleImage(ti);
    return true;
}

void setStartLook(ZUButton& b, bool enabled) {
    b.setIsTouchEnabled(enabled);
    const ButtonLook& look = enabled ? kStartEnabled : kStartDisabled;
    if (!setLook(b, look.background, look.pressed, look.title) || !enabled) return;
    b.setTitle(" ");
    b.setTitleFontSize(F(12));
}

// The slot (0 to 2) holding the player, tested in the order 1, 2, 0; -1 for none (or id 0).
int slotOfTurnOrder(const TeamRoom& m, uint32_t id) {
    if (id == 0) return -1;
    if (m.MemberId1 == id) return 1;
    if (m.MemberId2 == id) return 2;
    if (m.MemberId0 == id) return 0;
    return -1;
}

std::optional<int> readyFlagOf(const TeamRoom& m, uint32_t id) {
    if (!m.m_pandorReadyFlag) return std::nullopt;
    auto it = m.m_pandorReadyFlag->find(id);
    if (it == m.m_pandorReadyFlag->end()) return std::nullopt;
    return it->second;
}

void sendBox(int index) { Request(_MSG_TEAM, MSG_TEAM_PANDORA_CHANGE).u8(static_cast<uint32_t>(index)).send(false); }

}  // namespace

// ---- the window and its members

void TeamRoom::createPandoraWindow(ZUDataTransStream& s) {
    auto members = team_room::readTeamMemberList(s);
    if (!members) return;
    // A window standing already is filled again.
    if (m_box.open<&TeamRoom::initPandoraWnd, &TeamRoom::onWndClose5939>()) m_pandorTurnFLag = 1;
    else if (!m_box.blocked()) return;
    NodePtr slots = m_box.at(kBoxSlots);
    if (!slots) return;
    for (const Slot& slot : kSlots) {
        setIsVisibled(find(slots, slot.turn), false);
        setIsVisibled(find(slots, slot.ready), false);
    }
    const uint32_t me = heroId();
    for (const team_room::stTeamMember& member : *members) {
        const bool mine = member.id == me;
        auto action = m_box.at<ZUButton>(kBoxAction);
        if (mine && action) {
            action->setIsTouchEnabled(true);
            const std::optional<int> flag = readyFlagOf(*this, me);
            // With a ready map that lacks the player the button keeps its look and handler.
            const bool looks = !RES(kReadyBackground).empty() && !RES(kReadyPressed).empty() && !RES(kNotReadyTitle).empty();
            if ((!m_pandorReadyFlag || flag) && looks) {
                action->luaSetSelectorOnClicked(on<&TeamRoom::readyCallBack>());
                setLook(*action, kReadyBackground, kReadyPressed, flag == 1 ? kReadyTitle : kNotReadyTitle);
            }
        }
        if (heroLeads() && action) {
            action->setIsTouchEnabled(false);
            if (setLook(*action, kStartDisabled.background, kStartDisabled.pressed, kStartDisabled.title))
                action->luaSetSelectorOnClicked(on<&TeamRoom::startPlay>());
        }
        // A member already shown is drawn again in its own slot, never twice.
        std::array<uint32_t*, 3> ids{&MemberId0, &MemberId1, &MemberId2};
        auto at = std::find_if(ids.begin(), ids.end(), [&](uint32_t* id) { return member.id != 0 && *id == member.id; });
        if (at == ids.end()) at = std::find_if(ids.begin(), ids.end(), [](uint32_t* id) { return *id == 0; });
        if (at == ids.end()) continue;
        **at = member.id;
        const Slot& slot = kSlots[static_cast<size_t>(at - ids.begin())];
        if (NodePtr frame = find(slots, slot.face)) {
            frame->removeChildByTag(kFaceTag);
            if (auto face = getFaceImg(member.facePhoto)) {
                face->setAnchorPoint({0.5, 0.5});
                face->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                frame->addChild(face, 0, kFaceTag);
            }
        }
        if (auto name = find<ZULabel>(slots, slot.name)) {
            name->setString(member.name);
            name->setColor(mine ? getColorYellow() : getColorWhite());
        }
    }
}

std::shared_ptr<ZUWindow> TeamRoom::initPandoraWnd() {
    auto wnd = ZUFunction::getUiById(kPandoraWndTag);
    if (!wnd) return nullptr;
    wnd->setFrameVisibled(false);
    for (int i = 0; i < kBoxes; ++i)
        if (auto b = find<ZUButton>(wnd, boxButton(i))) {
            b->setIsVisible(false);
            b->luaSetSelectorOnClicked(on<&TeamRoom::onClickBox>());
        }
    setIsVisibled(find(wnd, kSeconds), false);
    setIsVisibled(find(wnd, kRound), false);
    return wnd;
}

void TeamRoom::readyCallBack(int) {
    const uint32_t flag = readyFlagOf(*this, heroId()) == 1 ? 0 : 1;
    Request(_MSG_TEAM, MSG_TEAM_PANDORA_PREPARE).u8(flag).send(false);
}

void TeamRoom::readyOper(ZUDataTransStream& s) {
    const uint32_t id = s.readInt();
    const uint32_t flag = s.readByte();
    if (s.isShort()) return;
    auto wnd = m_box.window();
    if (!wnd) return;
    if (!m_pandorReadyFlag) m_pandorReadyFlag.emplace();
    (*m_pandorReadyFlag)[id] = static_cast<int>(flag);
    if (NodePtr slots = m_box.at(kBoxSlots)) {
        if (id != 0 && id == MemberId1) setIsVisibled(find(slots, kSlots[1].ready), flag == 1);
        if (id != 0 && id == MemberId2) setIsVisibled(find(slots, kSlots[2].ready), flag == 1);
    }
    auto action = m_box.at<ZUButton>(kBoxAction);
    if (id == heroId()) {
        // A ready member cannot leave until the flag is taken back.
        wnd->setCloseButtonVisibled(flag != 1);
        if (action) {
            action->setIsTouchEnabled(true);
            setLook(*action, kReadyBackground, kReadyPressed, flag == 1 ? kReadyTitle : kNotReadyTitle);
        }
    }
    if (heroLeads() && action)
        setStartLook(*action, readyFlagOf(*this, MemberId1) == 1 && readyFlagOf(*this, MemberId2) == 1);
}

// ---- turns

void TeamRoom::refreshPandoraBox(const team_room::stPandoraBox& box, bool fromReply) {
    m_pandorStartFlag = true;
    if (!m_box.isOpen()) return;
    if (m_PandoraBombFlag) {
        m_pandoraBoxFlags = box;
        return;
    }
    if (fromReply && m_pandorSleepFlag) {
        // A later state replaces the one waiting for its new round; the wait goes on.
        m_pandoraBoxFlags = box;
        m_pandoraBoxFlags->newTurnFlag = 1;
        return;
    }
    if (fromReply && box.newTurnFlag == 1 && m_countDown.running()) {
        m_pandoraBoxFlags = box;
        m_pandorSleepFlag = 0;
        return;
    }
    if (box.newTurnFlag == 1) m_pandorTurnFLag = m_pandorTurnFLag.value_or(1) + 1;
    if (auto round = m_box.at<ZULabel>(kRound)) {
        round->setString(formatTextKey("str5133", m_pandorTurnFLag.value_or(1)));
        round->setIsVisible(true);
    }
    const uint32_t me = heroId();
    if (box.roleId == me) m_pandoraOpenFlag = true;
    if (NodePtr slots = m_box.at(kBoxSlots)) {
        for (const Slot& slot : kSlots) setIsVisibled(find(slots, slot.turn), false);
        if (const int at = slotOfTurnOrder(*this, box.roleId); at >= 0)
            setIsVisibled(find(slots, kSlots[static_cast<size_t>(at)].turn), true);
    }
    setIsVisibled(m_box.at(kBoxAction), false);
    for (int i = 0; i < kBoxes; ++i) setIsVisibled(m_box.at(boxButton(i)), false);
    // The window has four boxes: flags past the fourth have no button.
    const int shown = static_cast<int>(std::min<size_t>(box.boxFlag.size(), kBoxes));
    for (int i = 1; i <= shown; ++i) {
        auto b = m_box.at<ZUButton>(boxButton(i - 1));
        if (!b) continue;
        b->setIsVisible(true);
        const bool opened = box.boxFlag[static_cast<size_t>(i - 1)] != 0;
        if (const std::string image = RES(boxImage(i, opened)); !image.empty()) {
            b->setBackgroundImage(image);
            b->setIsTouchEnabled(!opened);
        }
    }
    m_countTime = kTurnSeconds;
    if (auto seconds = m_box.at<ZULabel>(kSeconds)) {
        seconds->setString(std::to_string(m_countTime));
        seconds->setColor(getColorLightYellow());
        seconds->setIsVisible(true);
    }
    if (!m_countDown.running()) m_box.every<&TeamRoom::pandorTimeCount>(m_countDown, kTick);
    m_pandoraBoxFlags.reset();
    m_pandorSleepFlag.reset();
}

void TeamRoom::pandorTimeCount() {
    if (m_pandorSleepFlag && ++*m_pandorSleepFlag >= kNewRoundWait) {
        m_pandorSleepFlag.reset();
        if (m_pandoraBoxFlags) {
            const team_room::stPandoraBox held = *m_pandoraBoxFlags;
            refreshPandoraBox(held, false);
            return;  // the turn just shown has its full ten seconds
        }
    }
    auto seconds = m_box.at<ZULabel>(kSeconds);
    if (!seconds || m_countTime <= 0) return;
    --m_countTime;
    seconds->setColor(m_countTime <= kRedFrom ? getColorRed() : getColorLightYellow());
    seconds->setString(std::to_string(m_countTime));
    if (m_countTime > 0) return;
    for (int i = 0; i < kBoxes; ++i) {
        auto b = m_box.at<ZUButton>(boxButton(i));
        if (!b || !b->getIsVisible() || !b->getIsTouchEnabled()) continue;
        if (m_pandoraOpenFlag) {
            sendBox(i);
            m_pandoraOpenFlag = false;
        }
        break;
    }
    seconds->setIsVisible(false);
}

void TeamRoom::onClickBox(int tag) {
    if (!m_pandoraOpenFlag || tag < kFirstBoxTag || tag >= kFirstBoxTag + kBoxes) return;
    sendBox(tag - kFirstBoxTag);
    m_pandoraOpenFlag = false;
}

// ---- bombs and the end

void TeamRoom::refreshPandoraBomb(ZUDataTransStream& s) {
    const uint32_t index = s.readByte();
    const uint32_t playerId = s.readInt();
    const uint32_t endFlag = s.readByte();
    if (s.isShort()) return;
    std::optional<std::string> message;
    s.readText(message);
    auto wnd = m_box.window();
    if (!wnd) return;
    m_pandorTurnFLag = 1;
    m_countTime = 0;
    m_pandorSleepFlag.reset();  // a state waiting for its round is shown when the display ends
    setIsVisibled(m_box.at(kSeconds), false);
    m_PandoraBombFlag = true;
    m_pandorEndFlag = static_cast<int>(endFlag);
    m_pandorShowMsg = message;
    if (message && endFlag == 0) luashowConfirmationWindow(*message, WIN_AUTO_CLOSE);

    LookfaceParser* parser = LookfaceParser::getSingleton();
    wnd->removeChildByTag(kBannerTag);
    if (auto banner = parser ? parser->getAnimationByIndex(kBannerAnimation, kBannerAnimation) : nullptr) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(SX(5), wnd->getContentSize().height - SY(5));
        wnd->addChild(banner, 0, kBannerTag);
    }

    // The rise over the box; its end ends the display, also where the window lacks that box.
    auto rise = ActionNode::newActionNode();
    auto b = index < kBoxes ? m_box.at<ZUButton>(boxButton(static_cast<int>(index))) : nullptr;
    auto animation = parser ? parser->getAnimationByIndex(kRiseAnimation, kRiseAnimation) : nullptr;
    if (b && animation) {
        rise->setContentSize(animation->getContentSize());
        animation->setAnchorPoint({0.5, 0.5});
        animation->setPosition(rise->getContentSize().width / 2, rise->getContentSize().height / 2);
        rise->addChild(animation);
    }
    const ZUPoint centre = b ? ZUPoint{b->getContentSize().width / 2, b->getContentSize().height / 2} : ZUPoint{};
    rise->setAnchorPoint({0.5, 0.5});
    rise->setPosition(centre.x, centre.y + SY(15));
    rise->setAutoRemove(true);
    rise->luaSetSelectorOnMoveEnd([] {
        if (auto* m = module()) m->aniEnd1181(0);
    });
    if (b) {
        if (const std::string image = RES(boxImage(static_cast<int>(index) + 1, true)); !image.empty()) b->setBackgroundImage(image);
        b->addChild(rise);
    } else {
        rise->setIsVisible(false);
        wnd->addChild(rise);
    }
    rise->moveTo({centre.x, centre.y + SY(65)}, kRiseSeconds, true);

    const int at = slotOfTurnOrder(*this, playerId);
    NodePtr frame = at >= 0 ? m_box.at(kBoxSlots.then(kSlots[static_cast<size_t>(at)].face)) : nullptr;
    if (frame && !find(frame, kShadeTag)) {
        auto shade = ZUNode::node();
        shade->setContentSize(frame->getContentSize());
        shade->setBackgroundColor({0, 0, 0, 120});
        frame->addChild(shade, 1, kShadeTag);
    }
}

void TeamRoom::aniEnd1181(int) {
    auto wnd = m_box.window();
    if (wnd) wnd->removeChildByTag(kBannerTag);
    m_PandoraBombFlag = false;
    if (m_pandorEndFlag == 0) {
        if (m_pandoraBoxFlags) {
            const team_room::stPandoraBox held = *m_pandoraBoxFlags;
            refreshPandoraBox(held, false);
        }
    } else if (m_pandorEndFlag == 1) {
        // The game is over: the player can leave even while marked ready.
        if (wnd) wnd->setCloseButtonVisibled(true);
        luashowConfirmationWindow(m_pandorShowMsg.value_or(""), WIN_YES, on<&TeamRoom::onMessageWndBtnClick>());
    }
}

void TeamRoom::onMessageWndBtnClick(int tag) {
    if (tag != 1 || m_PandoraBombFlag) return;
    m_box.close();
}

void TeamRoom::onWndClose5939() {
    MemberId0 = MemberId1 = MemberId2 = 0;
    m_ownTeam = 0;
    m_pandoraOpenFlag = false;
    m_PandoraBombFlag = false;
    m_pandoraBoxFlags.reset();
    m_pandorEndFlag = 0;
    m_pandorShowMsg.reset();
    m_pandorStartFlag = false;
    m_pandorSleepFlag.reset();
    m_pandorTurnFLag.reset();
    m_pandorReadyFlag.reset();
    m_countTime = 0;
    Request(_MSG_TEAM, MSG_TEAM_LEAVE).u8(kLeaveFromBoxGame).send(false);
}
