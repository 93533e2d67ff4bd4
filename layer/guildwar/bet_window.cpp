// The bet window 4224 (module `armyGroupFight4`): the two guilds of a pair as cards (name, level,
// members), the stake and the ratio, and the bet button; the first guild is chosen on opening and
// the card not chosen is dimmed (cover 999). Every press of the bet sends _MSG_SYNWAR 19 (u8 0,
// u32 the chosen guild). A bet reply that arrives while the window stands is dropped.
//
// Below the window: 1 the backdrop, 1-2 the body (3 title bar with 8, 21 close, 4 and 5 the cards
// with 13-17 and 14, 18-20, 6 the middle picture, 9 and 11 the stake, 10 and 12 the ratio, 7 bet).
#include "host/kit/node.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/war_records.h"

namespace {

constexpr int kBetWndTag = 4224;
constexpr int kCoverTag = 999;
// Each path lists child tags from the window downwards, so it must agree with the tags initControl
// gives: 1-2-4 is card 4 in body 2 on backdrop 1.
constexpr TagPath kBackdrop{"1"}, kClose{"1-2-21"}, kLeftCard{"1-2-4"}, kRightCard{"1-2-5"}, kStake{"1-2-11"},
    kRatio{"1-2-12"}, kBet{"1-2-7"};

// Shows one bet record at a time and keeps the choice made on it. show builds the window and fills
// it, a click on a card moves the choice, and the bet button sends it. m_betFlg, m_betTribeId and
// the two covers describe the same choice and have to change together.
class armyGroupFight4 : public Module {
public:
    void load() override {}

    // The order matters: open builds the controls through initControl, and only then can they be
    // found, bound and filled. When open gives nothing, the method leaves at once, so the record
    // does not touch the choice already held.
    void show(const stBetInfo& r) {
        if (!m_screen.open<&armyGroupFight4::initControl, &armyGroupFight4::releaseControl>()) return;
        if (auto backdrop = m_screen.find(kBackdrop)) backdrop->setBackgroundColor({0, 0, 0, 150});
        if (auto close = m_screen.find<ZUButton>(kClose)) {
            close->setMusicPath("closeWindow.mp3");
            close->setTouchRectScale(3);
        }
        m_screen.bind(kClose, closer<&armyGroupFight4::m_screen>());
        m_screen.bind<&armyGroupFight4::sentApplyForBet>(kBet);
        // The body panel brings its own frame, title bar and close button, so the window's are
        // hidden.
        if (auto wnd = m_screen.window()) {
            wnd->setBackButtonVisibled(false);
            wnd->setCloseButtonVisibled(false);
            wnd->setFrameVisibled(false);
        }
        sendDataToWnd(r);
    }

    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kBetWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        auto backdrop = newPanel(1, 480, 320, ZUDragNode::EnumFrameTypeNone);
        wnd->addChild(backdrop, 0, 1);
        auto body = newPanel(2, 360, 280, ZUDragNode::EnumFrameTyperedwindowstip);
        body->setPosition(SX(60), SY(20));
        backdrop->addChild(body, 0, 2);
        // Gives null when the picture can't be made, and adds nothing to the parent. The title
        // label hangs on the bar picture, so it is left out together with it.
        auto image = [](ZUNode& parent, const char* path, int tag, double x, double y) {
            auto i = NewImageNode(path);
            if (!i) return std::shared_ptr<ZUImage>{};
            i->setAnchorPoint(ANCHOR_CENTER);
            i->setPosition(SX(x), SY(y));
            parent.addChild(i, 1, tag);
            return i;
        };
        if (auto bar = image(*body, "kernal/redtop.png", 3, 180, 265)) addLabel(*bar, L("str3184"), 15, 60, 10, std::nullopt, 8);
        auto close = ZUButton::button();
        if (const std::string& face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
        close->setContentSize({SX(24), SY(24)});
        close->setAnchorPoint(ANCHOR_CENTER);
        close->setPosition(SX(345), SY(265));
        body->addChild(close, 2, 21);
        // The three label tags of a card must be consecutive, because fillCard gets only the
        // name's tag and counts on from it: 15, 16, 17 on the left and 18, 19, 20 on the right.
        struct Card {
            int tag, picture;
            const char* image;
            int name, level, members;
            double x;
        };
        // The cards are 110 wide in a body of 360: they span 20 to 130 and 230 to 340, which
        // leaves the middle free for the picture centred at 180.
        for (const Card& c : {Card{4, 13, "tribe/new00833.png", 15, 16, 17, 20}, Card{5, 14, "tribe/new00844.png", 18, 19, 20, 230}}) {
            auto card = newPanel(c.tag, 110, 160, ZUDragNode::EnumFrameTypeRound);
            card->setPosition(SX(c.x), SY(80));
            body->addChild(card, 1, c.tag);
            image(*card, c.image, c.picture, 55, 110);
            addLabel(*card, "", 12, 55, 60, std::nullopt, c.name);
            addLabel(*card, L("str3189"), 12, 55, 40, std::nullopt, c.level);
            addLabel(*card, L("str3190"), 12, 55, 20, std::nullopt, c.members);
        }
        image(*body, "pk/new00718.pn", 6, 180, 160);
        addLabel(*body, L("str3185"), 12, 60, 60, std::nullopt, 9);
        addLabel(*body, "50000", 12, 130, 60, std::nullopt, 11);
        addLabel(*body, L("str3186"), 12, 220, 60, std::nullopt, 10);
        addLabel(*body, L("str3187"), 12, 290, 60, std::nullopt, 12);
        auto bet = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        bet->setTitle(L("str3188"));
        bet->setContentSize({SX(80), SY(30)});
        bet->setAnchorPoint(ANCHOR_CENTER);
        bet->setPosition(SX(180), SY(25));
        body->addChild(bet, 1, 7);
        return wnd;
    }

    // Sets the choice to the first guild in all its places: its id, the flag at false, and a
    // visible cover on the right card only.
    void sendDataToWnd(const stBetInfo& r) {
        m_betTribeId = r.idTribe1;
        fillCard(kLeftCard, 15, r.szTribe1, r.ucTribeLev1, r.ucMemberNum1, r.idTribe1, false,
                 on<&armyGroupFight4::betLeftArmyClick>());
        fillCard(kRightCard, 18, r.szTribe2, r.ucTribeLev2, r.ucMemberNum2, r.idTribe2, true,
                 on<&armyGroupFight4::betRightArmyClick>());
        m_betFlg = false;
        setLabel(m_screen.find(kStake), std::to_string(r.dwBetMoney));
        setLabel(m_screen.find(kRatio), L("str3187") + std::to_string(r.ucScale));
    }

    // Adds a new button and cover on each call without removing earlier ones, so it is meant to
    // run once per card of a freshly built window, as show does.
    void fillCard(const TagPath& path, int nameTag, const std::string& name, uint32_t level, uint32_t members,
                  uint32_t id, bool dimmed, ClickHandler choose) {
        auto card = m_screen.at(path);
        if (!card) return;
        setLabel(*card, nameTag, name);
        setLabel(*card, nameTag + 1, L("str3189") + std::to_string(level));
        setLabel(*card, nameTag + 2, L("str3190") + std::to_string(members));
        const ZUSize size = card->getContentSize();
        auto button = ZUButton::button();
        button->setContentSize(size);
        button->setAnchorPoint(ANCHOR_CENTER);
        button->setPosition(size.width / 2, size.height / 2);
        button->luaSetSelectorOnClicked(std::move(choose));
        // The guild's id serves as the button's tag, which is how the click handlers learn the
        // guild. The cast to int is undone there by the cast back to uint32_t: 3000000000 becomes
        // -1294967296 and then 3000000000 again.
        card->addChild(button, 5, static_cast<int>(id));
        auto cover = ZUNode::node();
        cover->setContentSize(size);
        cover->setAnchorPoint(ANCHOR_CENTER);
        cover->setPosition(size.width / 2, size.height / 2);
        cover->setBackgroundColor({0, 0, 0, 150});
        cover->setIsVisible(dimmed);
        // One level above the button, so the dimming lies over the whole card. It is added even
        // when hidden, because setCover only switches its visibility.
        card->addChild(cover, 6, kCoverTag);
    }

    // Extends the card's path by the cover's tag, 1-2-4 to 1-2-4-999, and does nothing if no such
    // node is found.
    void setCover(const TagPath& card, bool shown) {
        if (auto c = m_screen.find(card.then({kCoverTag}))) c->setIsVisible(shown);
    }

    void betLeftArmyClick(int tag) {
        // A false flag means that the left guild is already chosen, so the click changes nothing.
        // betRightArmyClick tests the opposite.
        if (!m_betFlg) return;
        setCover(kLeftCard, false);
        m_betFlg = false;
        m_betTribeId = static_cast<uint32_t>(tag);
        setCover(kRightCard, true);
    }

    void betRightArmyClick(int tag) {
        if (m_betFlg) return;
        setCover(kRightCard, false);
        m_betFlg = true;
        m_betTribeId = static_cast<uint32_t>(tag);
        setCover(kLeftCard, true);
    }

    void sentApplyForBet() {
        // Tests whether a guild is set, not its value: an id of 0 would still be sent. It is unset
        // before the first record and after wndClose.
        if (!m_betTribeId) return;
        Request(_MSG_SYNWAR, ACTION_TRIBEWAR_BETOK).u8(0).u32(*m_betTribeId).send();
    }

    void releaseControl() { wndClose(); }
    void wndClose() {
        m_betFlg = false;
        m_betTribeId.reset();
    }

private:
    Screen m_screen{kBetWndTag};
    // Which card is chosen: false the left, true the right.
    bool m_betFlg = false;
    std::optional<uint32_t> m_betTribeId;
};

LAYER_MODULE(armyGroupFight4);

}  // namespace

void armyGroupFight4_showArmyGroupFight4Wnd(const stBetInfo& record) {
    // Without a running module the record is dropped.
    if (auto* m = layerModule<armyGroupFight4>()) m->show(record);
}

// The fields are read in the order they have in the stream, so the reads can't be rearranged. One
// check after the last read covers them all: a body cut at any field gives nullopt rather than a
// half-filled record.
std::optional<stBetInfo> readBetInfo(ZUDataTransStream& s) {
    stBetInfo r;
    r.dwBetMoney = s.readInt();
    r.ucScale = s.readByte();
    r.idTribe1 = s.readInt();
    s.readText(r.szTribe1);
    r.ucTribeLev1 = s.readByte();
    r.ucMemberNum1 = s.readByte();
    r.idTribe2 = s.readInt();
    s.readText(r.szTribe2);
    r.ucTribeLev2 = s.readByte();
    r.ucMemberNum2 = s.readByte();
    if (s.isShort()) return std::nullopt;
    return r;
}
