// The guild-war sign-up window 4230 (module `armyGroupFightl`) and the explanation pop-up 4225
// (module `armyGroupFight5`). The sign-up window opens, or refreshes in place, on the guild hub's
// sign-up info sub-message (u16 guilds signed up, u8 flag: 0 may sign up, 1 signed up, 2 may not,
// 3 the war map open; u32 leader, u8 profession 0 none, str leader, str guild).
//
// Below window 4230: 1 the leader panel (12 the stand, 13 the leader line, 15 "no leader", 899 the
// figure), 2 the rules panel (8 rules, 9 text), 3 the sign-up panel (10 text, 11 the count line,
// 14 text), 4 the signed-up list, 5 the awards, 6 the bracket, 7 sign up.
// Requests: _MSG_TRIBE 55 (the sign-up info), _MSG_SYNWAR 16 (sign up) and 15 (the bracket).
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/node.h"
#include "host/kit/dialogs.h"
#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/guildwar.h"

#include <optional>

namespace {

// Each tag is used twice, by a module's Screen and by the window its initControl builds, and the
// two must match.
constexpr int kSignUpWndTag = 4230, kExplainWndTag = 4225;
// Lets refresh find the figure drawn for the previous reply and take it away.
constexpr int kFigureTag = 899;
// Below window 4225: 2 the panel, 3 its text.
constexpr TagPath kExplainText{"2-3"};
// Tag chains from the window down, as built in armyGroupFightl::initControl; a tag changed there
// must change here as well.
constexpr TagPath kLeaderPanel{"1"}, kStand{"1-12"}, kLeaderLine{"1-13"}, kNoLeader{"1-15"}, kRules{"2-8"},
    kRulesText{"2-9"}, kSignText{"3-10"}, kCount{"3-11"}, kList{"4"}, kAwards{"5"}, kBracket{"6"}, kSignUp{"7"};
constexpr int kWingAnimation = 50601;

// One sign-up reply, passed from the reader through show to refresh and not kept afterwards. The
// number fields are wider than their wire types, so the read calls, not these types, define the
// message layout.
struct stSignGameInfo {
    uint32_t usSignNum = 0;
    uint32_t ucFlag = 0;
    uint32_t idTribeLeader = 0;
    uint32_t ucClan = 0;
    std::string szName, szTribe;
};

// Clan 0 shares the look of clan 1, so a figure is drawn even when the panel says there is no
// leader. A clan above 5 has no look and gets no figure.
std::optional<int> lookOf(uint32_t clan) {
    switch (clan) {
        case 0:
        case 1: return 111010;
        case 2: return 141010;
        case 3: return 121010;
        case 4: return 131010;
        case 5: return 151010;
        default: return std::nullopt;
    }
}

// Adds an empty text box with the parser already set, so that text given to it later, in wire or
// refresh, goes through TextParser.
std::shared_ptr<ZUTextBox> richBox(ZUNode& parent, int tag, double w, double h, double x, double y) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setPosition(SX(x), SY(y));
    box->setParserDelegate(TextParser::getSingleton());
    parent.addChild(box, 1, tag);
    return box;
}

// x is the button's centre. With a width of 90 and centres at 60, 180, 300 and 420, the four
// buttons stand 30 apart.
std::shared_ptr<ZUButton> footButton(ZUWindow& wnd, int tag, const char* key, double x) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(L(key));
    b->setContentSize({SX(90), SY(30)});
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(x), SY(25));
    wnd.addChild(b, 1, tag);
    return b;
}

// Driven by replies: load registers the handler, a request goes out elsewhere, and the reply is
// what opens the window. Wiring that stays the same is done once for each opening, while
// everything that depends on the reply is redone in refresh.
class armyGroupFightl : public Module {
public:
    // The handler is registered here and not on opening, because the window does not exist until
    // the first reply has been handled.
    void load() override {
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData(on<&armyGroupFightl::recSocietyBattleApply>(), LuaData_MSG_SOCIATY_SIGN_GAME_INFO);
        if (Host* host = Host::current()) host->registerEntry("clickto_onApplyBtnClick", [] { clickto_onApplyBtnClick(); });
    }

    void recSocietyBattleApply() {
        // Comes before every early return, so that a missing stream or a cut message does not
        // leave the wait window up.
        CloseWaitWnd();
        LuaData* post = LuaData::getSingleton();
        ZUDataTransStream* stream = post ? post->getDataTransStream() : nullptr;
        if (!stream) return;
        ZUDataTransStream& s = *stream;
        stSignGameInfo r;
        r.usSignNum = s.readShort();
        r.ucFlag = s.readByte();
        r.idTribeLeader = s.readInt();
        r.ucClan = s.readByte();
        readAbsentText(s, r.szName);
        readAbsentText(s, r.szTribe);
        // One test after all the reads is enough, since nothing has been shown yet; a short reply
        // neither opens the window nor alters an open one.
        if (s.isShort()) return;
        show(r);
    }

    // An open window skips straight to refresh, which keeps it in place and avoids binding the
    // buttons again. If opening fails, neither wire nor refresh runs.
    void show(const stSignGameInfo& r) {
        if (!m_screen.isOpen()) {
            if (!m_screen.open<&armyGroupFightl::initControl, &armyGroupFightl::releaseControl>()) return;
            if (auto wnd = m_screen.window(); wnd && !RES("tribe/new00824.png").empty())
                wnd->setTitleWithImage(RES("tribe/new00824.png"));
            wire();
        }
        refresh(r);
    }

    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kSignUpWndTag);
        wnd->setContentSize({SX(480), SY(320)});
        auto leader = newPanel(1, 150, 230, ZUDragNode::EnumFrameTypeRound);
        leader->setPosition(SX(10), SY(50));
        wnd->addChild(leader, 0, 1);
        if (auto stand = NewImageNode("img/new00218.png")) {
            stand->setAnchorPoint(ANCHOR_CENTER);
            stand->setPosition(SX(75), SY(70));
            leader->addChild(stand, 0, 12);
        }
        // This line and the "no leader" label below share the top of the panel; both are built
        // here, and refresh shows one and hides the other.
        richBox(*leader, 13, 140, 40, 5, 185);
        addLabel(*leader, L("str3243"), 12, 75, 205, std::nullopt, 15);
        auto rules = newPanel(2, 300, 110, ZUDragNode::EnumFrameTypeRound);
        rules->setPosition(SX(170), SY(170));
        wnd->addChild(rules, 0, 2);
        auto rulesBtn = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        setTitleImageIfPresent(*rulesBtn, "pk/new00721.png");
        rulesBtn->setContentSize({SX(60), SY(26)});
        rulesBtn->setPosition(SX(235), SY(80));
        rules->addChild(rulesBtn, 1, 8);
        richBox(*rules, 9, 280, 70, 10, 5);
        auto sign = newPanel(3, 300, 110, ZUDragNode::EnumFrameTypeRound);
        sign->setPosition(SX(170), SY(50));
        wnd->addChild(sign, 0, 3);
        richBox(*sign, 10, 280, 50, 10, 55);
        addLabel(*sign, "", 13, 150, 40, std::nullopt, 11);
        addLabel(*sign, L("str3245"), 12, 150, 15, std::nullopt, 14);
        footButton(*wnd, 4, "str3174", 60);
        footButton(*wnd, 5, "str3226", 180);
        footButton(*wnd, 6, "str3176", 300);
        footButton(*wnd, 7, "str3175", 420);
        return wnd;
    }

    // Binds the buttons and sets the texts that are the same for every reply. The sign-up button
    // is left out because its action depends on the flag, so refresh sets it.
    void wire() {
        m_screen.bind(kList, [](int) { armyGroupFight2_showArmyGroupFight2Wnd(); });
        // The argument picks the pop-up's text: 0 here for the awards, 1 below for the rules.
        m_screen.bind(kAwards, [](int) { armyGroupFight5_showArmyGroupFight5Wnd(0); });
        m_screen.bind<&armyGroupFightl::onBracket>(kBracket);
        m_screen.bind(kRules, [](int) { armyGroupFight5_showArmyGroupFight5Wnd(1); });
        if (auto stand = m_screen.find(kStand)) stand->setScaleX(0.7);
        if (auto box = m_screen.at<ZUTextBox>(kRulesText)) box->setText(L("str3229"));
        if (auto box = m_screen.at<ZUTextBox>(kSignText)) box->setText(L("str3230"));
    }

    // May run any number of times on the same window. Each part is guarded by its own control, so
    // a missing one skips only that part, except that the figure needs the leader panel and
    // therefore comes last.
    void refresh(const stSignGameInfo& r) {
        if (auto button = m_screen.at<ZUButton>(kSignUp)) setSignButton(*button, r.ucFlag);
        if (auto count = m_screen.at<ZULabel>(kCount)) {
            // Flags 0 and 2, the two not yet signed up, use one wording for the count, and every
            // other flag uses the second.
            count->setString(formatText(L(r.ucFlag == 0 || r.ucFlag == 2 ? "str3178" : "str3179"), r.usSignNum));
            count->setColor(getColorOrange());
        }
        auto line = m_screen.find<ZUTextBox>(kLeaderLine);
        auto none = m_screen.find<ZULabel>(kNoLeader);
        // Both controls are required, so that they are always switched as a pair and never shown
        // together.
        if (line && none) {
            if (r.ucClan > 0) {
                line->setParserDelegate(TextParser::getSingleton());
                line->setText(L("str3233") + r.szTribe + L("str3234") + r.szName);
                line->setIsVisible(true);
                none->setIsVisible(false);
            } else {
                line->setIsVisible(false);
                none->setString(L("str3243"));
                none->setIsVisible(true);
            }
        }
        auto panel = m_screen.find(kLeaderPanel);
        if (!panel) return;
        // Done before the look is checked: with an unknown clan the function returns just below,
        // and the previous leader's figure must be gone by then.
        panel->removeChildByTag(kFigureTag);
        const auto look = lookOf(r.ucClan);
        LookfaceParser* looks = LookfaceParser::getSingleton();
        if (!look || !looks) return;
        auto figure = looks->getAnimationByLookfaceAndIndex(*look, dirAction_Stand);
        if (!figure) return;
        figure->setAnchorPoint(ANCHOR_CENTER);
        // Slightly right of and above the middle: in the 150 x 230 panel that is 75 + 15 = 90 and
        // 115 + 12 = 127, before scaling.
        figure->setPosition(panel->getContentSize().width / 2 + SX(15), panel->getContentSize().height / 2 + SY(12));
        // The wing is optional; without it the figure is still added.
        if (auto wing = looks->getAnimationByIndex(kWingAnimation, kWingAnimation)) ZURole::setHeroBackAnimation(wing, figure);
        panel->addChild(figure, 1, kFigureTag);
    }

    // Decides the look and the click action from the hero's post and the flag. The post is tested
    // first, so with post 4 and flag 2 the button is grey and silent, while with post 3 and flag 2
    // a click explains why with a message. Without a hero the post counts as 0 and the flag alone
    // decides.
    void setSignButton(ZUButton& b, uint32_t flag) {
        const int post = Hero::getSingleton() ? Hero::getSingleton()->getRank() : 0;
        const bool decided = flag == 1 || flag == 3;
        auto grey = [&] {
            b.setButtonType(ZUButton::EnumBtnTypeAsh);
            b.setTouchForce(true);
        };
        if (post > 3 || decided) {
            grey();
            // Only flags 1 and 3 change the caption; a button greyed for the post alone keeps the
            // one it has.
            if (decided) b.setTitle(L("str3227"));
            // An empty handler, not just a skipped call, because the button may still carry the
            // sending handler from an earlier reply.
            b.luaSetSelectorOnClicked([](int) {});
        } else if (flag == 0) {
            b.luaSetSelectorOnClicked([](int) { Request(_MSG_SYNWAR, ACTION_TRIBEWAR_SIGN).send(); });
        } else if (flag == 2) {
            b.setButtonType(ZUButton::EnumBtnTypeAsh);
            b.luaSetSelectorOnClicked([](int) { showMessage(L("str3228")); });
        } else {
            // A flag above 3 gets an empty handler, so an unknown state cannot send a sign-up.
            b.luaSetSelectorOnClicked([](int) {});
        }
    }

    // Sends the query and then asks for the bracket window at once, without waiting here for an
    // answer.
    void onBracket() {
        Request(_MSG_SYNWAR, ACTION_TRIBEWAR_PAIR_INFO).send();
        armyGroupFight3_showArmyGroupFight3Wnd();
    }

    // Nothing to clear: the module holds no reply data, and the next reply brings a full set.
    void releaseControl() {}

private:
    Screen m_screen{kSignUpWndTag};
};

// The explanation pop-up: kind 1 the rules, any other the awards.
class armyGroupFight5 : public Module {
public:
    void load() override {}
    // The text is set on each call, so one window serves both kinds. The rules are two strings
    // joined, the awards a single one.
    void show(int kind) {
        if (!m_screen.open<&armyGroupFight5::initControl>(Screen::How::Popup)) return;
        if (auto box = m_screen.at<ZUTextBox>(kExplainText)) {
            box->setParserDelegate(TextParser::getSingleton());
            box->setText(kind == 1 ? L("str3231") + L("str3358") : L("str3232"));
        }
    }

private:
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kExplainWndTag);
        wnd->setContentSize({SX(300), SY(220)});
        wnd->setPosition(SX(90), SY(50));
        auto panel = newPanel(2, 300, 220, ZUDragNode::EnumFrameTypeListNormal);
        wnd->addChild(panel, 0, 2);
        // Centred in the panel, 270 x 190 inside 300 x 220 leaves a margin of 15 on every side.
        auto box = ZUTextBox::boxWithWidthHeight(SX(270), SY(190));
        box->setAnchorPoint(ANCHOR_CENTER);
        box->setPosition(SX(150), SY(110));
        box->setFontSize(F(13));
        panel->addChild(box, 1, 3);
        return wnd;
    }

    Screen m_screen{kExplainWndTag};
};

LAYER_MODULE(armyGroupFightl);
LAYER_MODULE(armyGroupFight5);

}  // namespace

// Only sends the query; the window appears when recSocietyBattleApply handles the answer. load
// also registers this function as a host entry under its own name, so renaming it means checking
// that string.
void clickto_onApplyBtnClick() { Request(_MSG_TRIBE, MSG_SOCIATY_SIGN_GAME_INFO).send(); }

// Does nothing if the module is not there.
void armyGroupFight5_showArmyGroupFight5Wnd(int kind) {
    if (auto* m = layerModule<armyGroupFight5>()) m->show(kind);
}
