// The match report window 4221 (module `armyGroupFight1`) and its player rows (module
// `armyGroupFight6`). Each war-info reply is one side of a match, or one more part of a side's
// players: the first opens the window as the left column, the first of another guild fills the
// right column, and every later one appends its players to the left column when it is the left
// guild's, else to the right one; place numbers run on across parts.
//
// Below the window: 2 the body (2-3 title bar with 2-3-20 the title, 2-1 close, 2-15 close at the
// bottom, 2-18 and 2-19 kept hidden), 2-4 the columns (16 and 17 the emblems with their result
// marks, 5-8 the left header, 10-13 the right one, 9 and 14 the lists). A row: 3 the place digits,
// 2 the portrait, 4 the name, 5 the kills.
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/digits.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/war_records.h"
#include "layer/player/player.h"

#include <algorithm>

namespace {

// Used by both m_screen and the window that initControl tags, so the two agree as long as both go
// through this constant.
constexpr int kReportWndTag = 4221;
// Each path is a chain of child tags read down from the window: 2-3-20 is label 20 in bar 3 in
// body 2. The numbers repeat the literals given to addChild and addLabel in initControl, so a tag
// changed there must change here too, or the lookup no longer reaches its control and the guarded
// step is skipped without a message.
[[maybe_unused]] constexpr TagPath kBody{"2"}, kTitle{"2-3-20"}, kClose{"2-1"}, kColumns{"2-4"}, kLeftEmblem{"2-4-16"},
    kRightEmblem{"2-4-17"}, kLeftList{"2-4-9"}, kRightList{"2-4-14"}, kBottomClose{"2-15"}, kPairButton{"2-18"},
    kLeaveButton{"2-19"};
// Names the result mark inside an emblem, so that setHeader can remove an earlier mark before it
// adds one.
constexpr int kMarkTag = 1;
// Shared by armyGroupFight6::initControl, which builds a row, and row(), which finds the same
// children again to fill them.
constexpr int kRowDigitsTag = 3, kRowFaceTag = 2, kRowNameTag = 4, kRowKillsTag = 5;

// Clans 0 and 1 share the portrait that a new row already carries. For a clan above 5 the result
// is null, and row() then leaves that first portrait in place.
const char* portraitOf(uint32_t clan) {
    switch (clan) {
        case 0:
        case 1: return "faceicon/311004.jp";
        case 2: return "faceicon/311003.jp";
        case 3: return "faceicon/311001.jp";
        case 4: return "faceicon/311002.jp";
        case 5: return "faceicon/311005.jp";
        default: return nullptr;
    }
}

// One player row (armyGroupFight6): a panel of 190 x 50 with its place, portrait, name and kills.
class armyGroupFight6 : public Module {
public:
    void load() override {}
    // Builds a blank row for row() to fill. The portrait child is added only when its image node
    // could be made, so whoever fills the row has to look it up and test it.
    static NodePtr initControl() {
        auto row = newPanel(1, 190, 50, ZUDragNode::EnumFrameTypeRound);
        // The place digits get a panel of their own so that row() can centre them in a fixed 30 x
        // 30 slot, whether the place is 7 or 107.
        auto slot = newPanel(kRowDigitsTag, 30, 30, ZUDragNode::EnumFrameTypeNone);
        slot->setFrameVisibled(false);
        slot->setPosition(SX(5), SY(10));
        row->addChild(slot, 1, kRowDigitsTag);
        if (auto face = NewImageNode("faceicon/311004.jp")) {
            face->setAnchorPoint(ANCHOR_CENTER);
            face->setPosition(SX(60), SY(25));
            row->addChild(face, 1, kRowFaceTag);
        }
        addLabel(*row, "", 12, 125, 33, std::nullopt, kRowNameTag);
        addLabel(*row, "", 12, 125, 15, std::nullopt, kRowKillsTag);
        return row;
    }
    static void releaseControl() {}
};

// Keeps what must last from one reply to the next: the left guild's name, whether the right column
// has been filled, and the players of each side. Each player vector runs parallel to its list box,
// with index 0 the first row, so a selected row's tag can be used directly as an index. Code that
// adds, removes or reorders rows must do the same to the vector.
class armyGroupFight1 : public Module {
public:
    void load() override {}

    // Sorts a reply by guild name, the one thing in it that identifies a side. With the window
    // open, the left guild's name is tested first, so more of its players go left even before a
    // right side has arrived. Later parts only add rows; the header stays as the side's first
    // reply set it.
    void show(const stTribeWarInfo& r) {
        if (m_screen.isOpen()) {
            if (r.szTribeName == m_fristArmyName) {
                append(kLeftList, m_leftPlayerLise, r.stWarFill);
            } else if (!m_fristRightFlg) {
                // Only the first reply of the right side sets its header and clears its list. The
                // flag then sends later ones to append; without it each part would replace the
                // players before it.
                setRightData(r);
                m_fristRightFlg = true;
            } else {
                append(kRightList, m_rightPlayerLise, r.stWarFill);
            }
            return;
        }
        // If the window does not open, nothing is stored, so the next reply is again taken as the
        // first.
        if (!m_screen.open<&armyGroupFight1::initControl, &armyGroupFight1::releaseControl>(Screen::How::Frameless)) return;
        if (auto close = m_screen.at<ZUButton>(kClose)) {
            close->setMusicPath("closeWindow.mp3");
            close->setTouchRectScale(4);
        }
        m_screen.bind(kClose, closer<&armyGroupFight1::m_screen>());
        if (auto wnd = m_screen.window()) {
            wnd->setBackButtonVisibled(false);
            wnd->setCloseButtonVisibled(false);
            wnd->setFrameVisibled(false);
        }
        setWndBlackImgAndLeftData(r);
        // Kept as the key that later replies are compared with to find their column.
        m_fristArmyName = r.szTribeName;
    }

    // Builds the controls without any match data: header labels start empty and the lists without
    // rows, for setHeader and addRows to fill. The sizes nest, the 460 x 300 body leaving a margin
    // of 10 on each side of the 480 x 320 window.
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kReportWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        auto body = newPanel(2, 460, 300, ZUDragNode::EnumFrameTyperedwindowstip);
        body->setPosition(SX(10), SY(10));
        wnd->addChild(body, 0, 2);
        if (auto bar = NewImageNode("kernal/redtop.png")) {
            bar->setAnchorPoint(ANCHOR_CENTER);
            bar->setPosition(SX(230), SY(290));
            addLabel(*bar, L("str3205"), 15, 60, 10, std::nullopt, 20);
            body->addChild(bar, 1, 3);
        }
        auto close = ZUButton::button();
        // An empty path means there is no image to set; the button is still built and keeps its
        // size and place.
        if (const std::string& face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint(ANCHOR_CENTER);
        close->setPosition(SX(445), SY(287));
        body->addChild(close, 2, 1);
        auto columns = newPanel(4, 440, 230, ZUDragNode::EnumFrameTypeRound);
        columns->setPosition(SX(10), SY(40));
        body->addChild(columns, 1, 4);
        for (auto [tag, x] : {std::pair{16, 30.0}, std::pair{17, 250.0}})
            if (auto emblem = NewImageNode("img/new00496.png")) {
                emblem->setAnchorPoint(ANCHOR_CENTER);
                emblem->setPosition(SX(x), SY(205));
                emblem->setScale(0.9);
                columns->addChild(emblem, 1, tag);
            }
        addLabel(*columns, "", 15, 110, 215, color_yellow, 5);
        addLabel(*columns, "", 15, 330, 215, color_red, 10);
        // Three lines for each side at heights 195, 180 and 165, tagged 6 to 8 on the left and 11
        // to 13 on the right. setHeader reaches them as the name tag plus 1, 2 and 3, so they must
        // directly follow the name labels 5 and 10.
        for (int i = 0; i < 3; ++i) {
            addLabel(*columns, "", 12, 110, 195 - 15.0 * i, std::nullopt, 6 + i);
            addLabel(*columns, "", 12, 330, 195 - 15.0 * i, std::nullopt, 11 + i);
        }
        for (auto [tag, x] : {std::pair{9, 10.0}, std::pair{14, 230.0}}) {
            auto list = ZUListBox::boxWithWidthHeight(SX(200), SY(125));
            list->setPosition(SX(x), SY(10));
            columns->addChild(list, 1, tag);
        }
        auto bottom = ZUButton::button();
        if (const std::string& face = RES("img/new00024.png"); !face.empty()) bottom->setBackgroundImage(face);
        bottom->setContentSize({SX(80), SY(28)});
        bottom->setAnchorPoint(ANCHOR_CENTER);
        bottom->setPosition(SX(230), SY(22));
        body->addChild(bottom, 1, 15);
        for (auto [tag, key] : {std::pair{18, "str3176"}, std::pair{19, "str3204"}}) {
            auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
            b->setTitle(L(key));
            b->setContentSize({SX(80), SY(28)});
            b->setPosition(SX(tag == 18 ? 130 : 250), SY(8));
            body->addChild(b, 1, tag);
        }
        return wnd;
    }

    // Finishes the window for the first reply: parts that do not depend on the side, then the left
    // header and players. The title is chosen here once, so the right side's reply does not change
    // it.
    void setWndBlackImgAndLeftData(const stTribeWarInfo& r) {
        if (auto columns = m_screen.find(kColumns)) {
            // The image is turned a quarter to stand upright in the middle of the panel, and its z
            // order 0 puts it below the emblems, labels and lists, which are added at 1 where the
            // order is given.
            if (auto divider = NewImageNode("img/new00218.png")) {
                divider->setAnchorPoint(ANCHOR_CENTER);
                divider->setPosition(columns->getContentSize().width / 2, columns->getContentSize().height / 2);
                divider->setRotation(90);
                divider->setScaleX(0.8);
                columns->addChild(divider, 0, 0);
            }
        }
        for (const TagPath& p : {kLeftEmblem, kRightEmblem})
            if (auto e = m_screen.find(p)) e->setScale(0.9);
        if (auto title = m_screen.find<ZULabel>(kTitle)) title->setString(L(r.ucMySelf == 0 ? "str3205" : "str3221"));
        m_screen.bind(kBottomClose, closer<&armyGroupFight1::m_screen>());
        for (const TagPath& p : {kPairButton, kLeaveButton})
            if (auto b = m_screen.find(p)) b->setIsVisible(false);
        setHeader(r, 5, kLeftEmblem);
        m_leftPlayerLise = r.stWarFill;
        if (auto list = m_screen.at<ZUListBox>(kLeftList)) {
            // The handler looks the module up at the moment of the click instead of holding a
            // pointer to it, and does nothing if there is none.
            list->luaSetSelectorOnItemSelected([](int, int itemTag, int) {
                if (auto* m = layerModule<armyGroupFight1>()) m->ItemSelectedLeft(itemTag);
            });
            // Row tags are positions in the list, so it must be empty before the first rows go in;
            // a leftover row would shift every tag away from its index in the vector.
            list->removeAllItems();
            addRows(*list, m_leftPlayerLise, 0);
        }
    }

    // The counterpart of the left setup, run once for each opened match. It replaces the held
    // players, whereas append extends them.
    void setRightData(const stTribeWarInfo& r) {
        setHeader(r, 10, kRightEmblem);
        m_rightPlayerLise = r.stWarFill;
        if (auto list = m_screen.at<ZUListBox>(kRightList)) {
            list->luaSetSelectorOnItemSelected([](int, int itemTag, int) {
                if (auto* m = layerModule<armyGroupFight1>()) m->ItemSelected(itemTag);
            });
            list->removeAllItems();
            addRows(*list, m_rightPlayerLise, 0);
        }
    }

    // Fills the four labels from nameTag on, then marks the emblem by ucMySelf: 0 leaves it plain,
    // 1 adds one mark, 2 swaps the emblem image and adds another mark, and a higher value changes
    // nothing on it. The labels are set before those returns, so they appear for every value.
    void setHeader(const stTribeWarInfo& r, int nameTag, const TagPath& emblemPath) {
        auto columns = m_screen.find(kColumns);
        if (!columns) return;
        setLabel(*columns, nameTag, r.szTribeName);
        setLabel(*columns, nameTag + 1, formatText(L("str3222"), r.ucMemberNum));
        setLabel(*columns, nameTag + 2, formatText(L("str3223"), r.ucAliveNum));
        setLabel(*columns, nameTag + 3, formatText(L("str3224"), r.ucWinTimes));
        auto emblem = m_screen.find<ZUImage>(emblemPath);
        if (!emblem || r.ucMySelf == 0) return;
        const char* mark = r.ucMySelf == 1 ? "tribe/new00831.png" : "tribe/new00832.png";
        if (r.ucMySelf == 2)
            if (const std::string& lost = RES("tribe/new00829.png"); !lost.empty()) {
                emblem->setImage(lost);
                emblem->setScale(0.9);
            }
        if (r.ucMySelf > 2) return;
        if (auto m = NewImageNode(mark)) {
            m->setAnchorPoint(ANCHOR_CENTER);
            m->setPosition(emblem->getContentSize().width / 2, emblem->getContentSize().height / 2 + SY(10));
            // Removing the old child first keeps a single mark on the emblem even if the header is
            // set again.
            emblem->removeChildByTag(kMarkTag);
            emblem->addChild(m, 1, kMarkTag);
        }
    }

    // firstNumber is how many players the side already shows, not the first place itself: with 30
    // held, the first new row gets 30 + 0 + 1 = 31.
    static void addRows(ZUListBox& list, const std::vector<stWarReport>& players, size_t firstNumber) {
        // Added untagged, each row takes its position as its item tag, which the selection reads.
        for (size_t i = 0; i < players.size(); ++i) {
            NodePtr r = row(players[i], firstNumber + i + 1);
            r->setTag(0);
            list.addItem(r);
        }
    }

    static NodePtr row(const stWarReport& p, size_t place) {
        NodePtr r = armyGroupFight6::initControl();
        setLabel(*r, kRowNameTag, p.szName);
        setLabel(*r, kRowKillsTag, std::to_string(p.usKillNum) + L("str3242"));
        // The portrait changes only if the clan is known, the row has an image child and the path
        // resolves. The 0.6 scale belongs to the replaced image and is set only along with it.
        if (const char* portrait = portraitOf(p.ucClan))
            if (auto face = find<ZUImage>(r, kRowFaceTag))
                if (const std::string& path = RES(portrait); !path.empty()) {
                    face->setImage(path);
                    face->setScale(0.6);
                }
        if (NodePtr slot = find(r, kRowDigitsTag))
            if (auto digits = getImageNumber(static_cast<double>(place), "img/new00085.png", SX(11.8), SY(14))) {
                digits->setAnchorPoint(ANCHOR_CENTER);
                digits->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
                digits->setScale(1.2);
                slot->addChild(digits, 1, 1);
            }
        return r;
    }

    // Continues a side's numbering and keeps its vector in step with its list. With 30 players
    // held and a part of 20, the new rows show places 31 to 50 and their players take indexes 30
    // to 49.
    void append(const TagPath& listPath, std::vector<stWarReport>& held, const std::vector<stWarReport>& part) {
        // Taken before the insert, because afterwards the size would include the new part and the
        // example's places would start at 51.
        const size_t before = held.size();
        if (auto list = m_screen.at<ZUListBox>(listPath)) addRows(*list, part, before);
        held.insert(held.end(), part.begin(), part.end());
    }

    void ItemSelectedLeft(int itemTag) { viewPlayer(m_leftPlayerLise, itemTag); }
    void ItemSelected(int itemTag) { viewPlayer(m_rightPlayerLise, itemTag); }

    static void viewPlayer(const std::vector<stWarReport>& held, int itemTag) {
        // The sign is tested before the cast, since a negative tag would turn into a huge unsigned
        // index. A player whose id is 0 passes this test but sends no request.
        if (itemTag < 0 || static_cast<size_t>(itemTag) >= held.size()) return;
        if (const uint32_t id = held[static_cast<size_t>(itemTag)].idUser) ViewPlayInfo_sendData(id, 0, "");
    }

    // Given to open as the release step. The state has to be emptied between matches: a flag left
    // true would send the next match's right guild to append, without a header and below the old
    // players.
    void releaseControl() { wndClose(); }
    void wndClose() {
        m_leftPlayerLise.clear();
        m_rightPlayerLise.clear();
        m_fristArmyName.clear();
        m_fristRightFlg = false;
    }

private:
    Screen m_screen{kReportWndTag};
    std::vector<stWarReport> m_leftPlayerLise, m_rightPlayerLise;
    std::string m_fristArmyName;
    bool m_fristRightFlg = false;
};

LAYER_MODULE(armyGroupFight1);
LAYER_MODULE(armyGroupFight6);

}  // namespace

// Without a registered module the record is dropped.
void armyGroupFight1_showArmyGroupFight1Wnd(const stTribeWarInfo& record) {
    if (auto* m = layerModule<armyGroupFight1>()) m->show(record);
}

// Decodes one reply, or returns nothing if the data runs out, so a part cut off midway never
// reaches the window with some of its players. The reads must keep this order, in which the alive
// and win counts come before the member count although the header shows members first.
std::optional<stTribeWarInfo> readTribeWarInfo(ZUDataTransStream& s) {
    stTribeWarInfo r;
    r.ucMySelf = s.readByte();
    s.readText(r.szTribeName);
    r.ucAliveNum = s.readByte();
    r.ucWinTimes = s.readByte();
    r.ucMemberNum = s.readByte();
    if (s.isShort()) return std::nullopt;
    // The announced count is capped by the bytes left, as every player takes more than one byte; a
    // short message with a large count therefore reserves little.
    r.stWarFill.reserve(std::min<size_t>(r.ucMemberNum, s.remaining()));
    for (uint32_t i = 0; i < r.ucMemberNum; ++i) {
        stWarReport p;
        p.idUser = s.readInt();
        p.ucClan = s.readByte();
        s.readText(p.szName);
        p.usKillNum = s.readShort();
        // Tested after each player, so the loop stops at the first incomplete one instead of going
        // on to the announced count.
        if (s.isShort()) return std::nullopt;
        r.stWarFill.push_back(std::move(p));
    }
    return r;
}
