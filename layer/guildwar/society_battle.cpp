// The older guild-war screens of module `TribeWarTrophie`, beside the live ones of the other
// guild-war sources. Nothing in the game reaches them: their three handlers are neither
// subscribed to the guild hub's sign-up sub-messages nor registered for _MSG_SYNWAR (whose one
// handler is the bracket's), and the status node's builder `setSocietyBattleInfo` is called only
// by name. Also the framework's two hooks, `AfterBattleReport` and `closeSocietyBattleNode`.
//
//   setSocietyBattleInfo(action, dt)  twice {str guild, u8 level, u8 members left}: the in-map
//       status node 7014 on the scene's UI root, built afresh over the one it replaces, whatever
//       the action. `closeSocietyBattleNode` takes it away.
//   recSocietyBattleSign  the sign-up info sub-message: opens window 7010, whose sign-up button
//       sends _MSG_SYNWAR 16 with u8 0 (busy indicator). The sub-message's body is not read.
//   recSocietyBattleList  the signed-up list sub-message (war_records.h): window 7011 with one
//       row a guild, opened or refilled.
//   recSocietyBattleWar   _MSG_SYNWAR from the sub-action: 13 the battle report (u8 n, n x {str
//       guild, str player, u16 kills, u32 reputation, u32 money, u8 1 the winning side}) held for
//       the battle's end; 15 opens the pairing window 7013 (the body is not read), which sends 17
//       when it closes (no indicator); any other sub-action: nothing.
//   AfterBattleReport     a held report with rows opens window 7015 rising from the bottom; the
//       report goes when that window closes.
//
// Tag paths: 7014-1 and 7014-2 the two guilds (1 name, 2 level, 3 members left); 7010-1 sign up;
// 7011-1 the list (rows: 1 number, 2 name); 7015-1 the report (rows: 1 guild, 2 player, 3 kills,
// 4 reputation, 5 money).
#include "host/kit/node.h"
#include "host/kit/navigation.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/guildwar.h"
#include "layer/guildwar/trophie.h"
#include "layer/guildwar/war_records.h"

#include <array>
#include <string>

using guildwar::stSignGameSociaty;

namespace {

// The older screens' own name of 16, which they send with an 8-bit 0.
constexpr uint32_t ACTION_TRIBEWAR_SIGN_AFFIRM = 16;

constexpr std::array<int, 2> kSideTags{1, 2};
constexpr int kSideNameTag = 1, kSideLevelTag = 2, kSideRemainTag = 3;
constexpr int kSignUpTag = 1, kListTag = 1;
constexpr TagPath kSignUp{"1"}, kList{"1"};
constexpr double kListWidth = 440, kRowHeight = 24;

std::shared_ptr<ZUWindow> fullWindow(int tag) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    return wnd;
}

// A list box below a full window, for the rows of the older lists.
std::shared_ptr<ZUListBox> addList(ZUWindow& wnd) {
    auto list = ZUListBox::boxWithWidthHeight(SX(kListWidth), SY(240));
    list->setPosition(SX(20), SY(40));
    wnd.addChild(list, 1, kListTag);
    return list;
}

// The signed-up list window 7011, its list still empty.
std::shared_ptr<ZUWindow> signedUpWindow() {
    auto wnd = fullWindow(TribeWarTrophie::kSignedUpWndTag);
    addList(*wnd);
    return wnd;
}

// A row of labels tagged 1 on, spread along the row.
std::shared_ptr<ZUDragNode> newTextRow(std::initializer_list<std::string> cells) {
    auto row = newListRow(kListWidth, kRowHeight);
    const double step = kListWidth / static_cast<double>(cells.size());
    int tag = 1;
    for (const std::string& c : cells) {
        addLabel(*row, c, 12, step * (tag - 0.5), kRowHeight / 2, std::nullopt, tag);
        ++tag;
    }
    return row;
}

std::optional<std::array<stSocietyBattleSide, 2>> readSides(ZUDataTransStream& dt) {
    std::array<stSocietyBattleSide, 2> sides;
    for (stSocietyBattleSide& side : sides) {
        readAbsentText(dt, side.szName);
        side.ucLevel = dt.readByte();
        side.ucRemain = dt.readByte();
    }
    if (dt.isShort()) return std::nullopt;
    return sides;
}

std::optional<std::vector<stTribeWarReportRow>> readWarReport(ZUDataTransStream& dt) {
    return readWholeList<stTribeWarReportRow>(dt, [](ZUDataTransStream& in) {
        stTribeWarReportRow r;
        readAbsentText(in, r.szTribe);
        readAbsentText(in, r.szName);
        r.usKill = in.readShort();
        r.dwReputation = in.readInt();
        r.dwMoney = in.readInt();
        r.ucWin = in.readByte();
        return r;
    });
}

}  // namespace

void TribeWarTrophie::setSocietyBattleInfo(int /*action*/, ZUDataTransStream& dt) {
    const auto sides = readSides(dt);
    ZUNode* ui = runningUiRoot();
    if (!sides || !ui) return;
    ui->removeChildByTag(kBattleNodeTag);
    auto node = ZUNode::node();
    node->setContentSize({SX(240), SY(44)});
    node->setPosition(SX(120), SY(270));
    for (size_t i = 0; i < sides->size(); ++i) {
        const stSocietyBattleSide& s = (*sides)[i];
        auto side = ZUNode::node();
        side->setContentSize({SX(120), SY(44)});
        side->setPosition(SX(120) * static_cast<double>(i), 0);
        addLabel(*side, s.szName, 12, 60, 36, std::nullopt, kSideNameTag);
        addLabel(*side, std::to_string(s.ucLevel), 12, 60, 22, std::nullopt, kSideLevelTag);
        addLabel(*side, std::to_string(s.ucRemain), 12, 60, 8, std::nullopt, kSideRemainTag);
        node->addChild(side, 0, kSideTags[i]);
    }
    ui->addChild(node, 0, kBattleNodeTag);
}

void TribeWarTrophie::recSocietyBattleSign() {
    if (!m_signUp.open<&TribeWarTrophie::initSignUpWnd>()) return;
    m_signUp.bind<&TribeWarTrophie::onClickSignUp>(kSignUp);
}

std::shared_ptr<ZUWindow> TribeWarTrophie::initSignUpWnd() {
    auto wnd = fullWindow(kSignUpWndTag);
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setTitle(L("str3175"));
    button->setContentSize({SX(90), SY(30)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(240), SY(40));
    wnd->addChild(button, 1, kSignUpTag);
    return wnd;
}

void TribeWarTrophie::onClickSignUp() { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_SIGN_AFFIRM).u8(0).send(); }

void TribeWarTrophie::recSocietyBattleList(ZUDataTransStream& dt) {
    const auto records = readSignGameList(dt);
    if (!records) return;
    if (!m_signedUp.isOpen() && !m_signedUp.open<&signedUpWindow>()) return;
    auto list = m_signedUp.at<ZUListBox>(kList);
    if (!list) return;
    list->removeAllItems();
    for (const stSignGameSociaty& r : *records) list->addItem(newTextRow({std::to_string(r.usNo), r.szTribeName}));
}

void TribeWarTrophie::recSocietyBattleWar(ZUDataTransStream& dt) {
    const uint32_t sub = dt.readShort();
    if (dt.isShort()) return;
    if (sub == ACTION_TRIBEWAR_REPORT) {
        if (auto rows = readWarReport(dt)) m_warReport = std::move(*rows);
    } else if (sub == ACTION_TRIBEWAR_PAIR_INFO) {
        m_pairing.open<&fullWindow, &TribeWarTrophie::pairingWndClose>(Screen::How::Push, kPairingWndTag);
    }
}

void TribeWarTrophie::pairingWndClose() { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_CLOSE_WINDOW).send(false); }

void TribeWarTrophie::AfterBattleReport() {
    if (m_warReport.empty()) return;
    m_report.open<&TribeWarTrophie::initReportWnd, &TribeWarTrophie::reportWndClose>(Screen::How::BottomToTop);
}

std::shared_ptr<ZUWindow> TribeWarTrophie::initReportWnd() {
    auto wnd = fullWindow(kReportWndTag);
    auto list = addList(*wnd);
    for (const stTribeWarReportRow& r : m_warReport)
        list->addItem(newTextRow({r.szTribe, r.szName, std::to_string(r.usKill), std::to_string(r.dwReputation),
                                  std::to_string(r.dwMoney)}));
    return wnd;
}

void TribeWarTrophie::reportWndClose() { m_warReport.clear(); }

void setSocietyBattleInfo(int action, ZUDataTransStream& dt) {
    if (auto* m = layerModule<TribeWarTrophie>()) m->setSocietyBattleInfo(action, dt);
}

void recSocietyBattleSign() {
    if (auto* m = layerModule<TribeWarTrophie>()) m->recSocietyBattleSign();
}

void recSocietyBattleList(ZUDataTransStream& dt) {
    if (auto* m = layerModule<TribeWarTrophie>()) m->recSocietyBattleList(dt);
}

void recSocietyBattleWar(ZUDataTransStream& dt) {
    if (auto* m = layerModule<TribeWarTrophie>()) m->recSocietyBattleWar(dt);
}

// The map's leave hook takes the UI root's child 7014 away, whoever put it there.
void closeSocietyBattleNode() { closeWindowById(TribeWarTrophie::kBattleNodeTag); }
