// The championship's window 4432, its controls on the main interface and the major-event rows of
// the world-events window 50052.
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/contest/contest.h"
#include "layer/contest/contest_records.h"
#include "layer/contest/contest_windows.h"
#include "layer/contest/number_one.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"
#include "layer/stage/stage.h"

namespace {

// Can be null, so the free functions below test the result before using it.
numberOne* module() { return layerModule<numberOne>(); }

// Window 50052 belongs to another module. Its own list, tag 525, is only hidden and never removed
// here.
constexpr int kWorldEventsWndTag = 50052;
constexpr int kWorldEventsOwnListTag = 525;
// The figure's tag is apart from those of the panel's other children, so the figure can be
// replaced without touching labels or buttons.
constexpr int kChampionPanelTag = 14, kFigureTag = 899, kTipFrameTag = 1000;
constexpr TagPath kPanel{"14"};
constexpr TagPath kProgress{"14-21"};
constexpr ZUColor kHeadingYellow{255, 252, 0, 255};

// Width, height and font size come in unscaled design units and are scaled here. Callers must not
// pass values that already went through SX, SY or F.
std::shared_ptr<ZUTextBox> richText(double w, double h, double font, const std::string& text) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setFontSize(F(font));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(text);
    return box;
}

// Takes design units too. The caller sets the position, tag and handler.
std::shared_ptr<ZUButton> nineSlice(const std::string& title, double w, double h, double font) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setTitleFontSize(F(font));
    b->setContentSize({SX(w), SY(h)});
    return b;
}

// What a worship or reward button sends and when it is enabled.
struct HeroButton {
    int tag;
    const char* title;
    double width;
};
// Widths are in design units. Tags 662 and 664 share a title and a request, and differ only in
// which pair they belong to, the champion's or the worshippers'.
constexpr HeroButton kHeroButtons[] = {{661, "str3540", 80}, {662, "str20050", 60}, {663, "str3539", 60}, {664, "str20050", 60}};

// The default branch covers both 662 and 664, which depend on the same flag. Flags count as set
// only when they equal 1.
bool heroButtonEnabled(int tag, const strMsg_Info4& info) {
    switch (tag) {
        case 661: return info.nAwardSendFlag == 1;
        case 663: return info.nWorshipFlag == 1;
        default: return info.nAwardFlag == 1;
    }
}

// Reaching the goal exactly is enough: 5 of 5 is yellow, 3 of 5 red.
ZUColor progressColour(uint32_t progress, uint32_t goal) { return progress >= goal ? getColorYellow() : getColorRed(); }

// Entry 0 only pads the table so that professions 1 to 5 index it directly. Profession 2 gives
// 141010; 0 or 6 falls outside the range and gives 0.
int lookfaceOf(int profession) {
    constexpr int kFaces[] = {0, 111010, 141010, 121010, 131010, 151010};
    return profession >= 1 && profession <= 5 ? kFaces[profession] : 0;
}

}  // namespace

// ---- window 4432

std::shared_ptr<ZUWindow> numberOne::initControl() {
    // Builds only the fixed layout. Text that depends on the contest is left empty and filled by
    // numberOne_showNumberOneWnd, which finds the parts again by the tags given here, so a changed
    // tag must be changed there too.
    auto wnd = ZUWindow::window();
    wnd->setTag(kNumberOneWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    addImageAt(*wnd, "2.6/numone/new01252.jp", 2, {0, 0}, {480, 320});
    addImageAt(*wnd, "2.6/numone/new01257.pn", 1, {0, 0}, {480, 320});
    addImageAt(*wnd, "2.6/numone/new01256.png", 3, {190, 270}, {100, 40});
    addImageAt(*wnd, "2.6/numone/new01254.png", 5, {200, 60}, {260, 200});
    addLabel(*wnd, L("str3511"), 15, 220, 240, kHeadingYellow, 8);
    auto text9 = richText(170, 65, 10, "");
    text9->setPosition(SX(220), SY(170));
    wnd->addChild(text9, 1, 9);
    addLabel(*wnd, L("str3513"), 15, 220, 150, kHeadingYellow, 10);
    auto text13 = richText(250, 50, 10, "");
    text13->setPosition(SX(220), SY(95));
    wnd->addChild(text13, 1, 13);
    for (auto [tag, x] : {std::pair{11, 220.0}, {12, 270.0}}) {
        auto slot = ZUButton::button();
        // An empty path means the picture was not found, and the slot then stays without one.
        if (const std::string& p = RES("img/new00002.png"); !p.empty()) slot->setBackgroundImage(p);
        if (const std::string& p = RES("img/new00003.png"); !p.empty()) slot->setSelectedImage(p);
        slot->setContentSize({SX(46), SY(46)});
        slot->setPosition(SX(x), SY(45));
        wnd->addChild(slot, 1, tag);
    }
    for (auto [tag, key, x] : {std::tuple{6, "str3512", 220.0}, {22, "str3558", 310.0}, {7, "str3485", 400.0}}) {
        auto b = nineSlice(L(key), 80, 28, 15);
        b->setPosition(SX(x), SY(8));
        wnd->addChild(b, 1, tag);
    }
    auto panel = newPanel(kChampionPanelTag, 180, 270, ZUDragNode::EnumFrameTypeNone);
    panel->setFrameVisibled(false);
    panel->setPosition(SX(10), SY(10));
    wnd->addChild(panel, 1, kChampionPanelTag);
    // Anchored at its bottom middle, so x 89 is the plate's centre, about half the panel's 180.
    // Labels 20 and 21 use the same x and stay centred under it whatever their text.
    if (auto plate = addImageAt(*panel, "2.0/name/new01233.png", 15, {89, 200}, {150, 30})) plate->setAnchorPoint({0.5, 0});
    addLabel(*panel, "", 12, 10, 240, std::nullopt, 18);
    auto text19 = richText(160, 30, 10, "");
    panel->addChild(text19, 1, 19);
    addLabel(*panel, "", 12, 89, 192, std::nullopt, 20)->setAnchorPoint({0.5, 0});
    addLabel(*panel, "", 12, 89, 35, std::nullopt, 21)->setAnchorPoint({0.5, 0});
    // This strip has the higher order 2, so it and its enter button are drawn above the pictures
    // and the panel.
    auto strip = newPanel(16, 478, 30, ZUDragNode::EnumFrameTypeNone);
    strip->setFrameVisibled(false);
    strip->setPosition(SX(1), SY(290));
    wnd->addChild(strip, 2, 16);
    addLabel(*strip, "", 12, 10, 8, std::nullopt, 17);
    auto enter = nineSlice(L("str3180"), 80, 28, 15);
    enter->setPosition(SX(390), SY(1));
    strip->addChild(enter, 1, 4);
    return wnd;
}

// Opens the window and fills it from the information held. Without a valid champion it still
// opens, with the rules, awards, ranking and enter buttons working and the hero's own figure in
// the panel.
void numberOne::numberOne_showNumberOneWnd() {
    // The world-events window, which this module does not own.
    if (getCurentSceneWindowController(kWorldEventsWndTag)) removeWindowCtrlByTag(kWorldEventsWndTag);
    // A refused opening ends here, so the buttons and the figure are not added a second time.
    if (!m_screen.open<&numberOne::initControl, &numberOne::wndClose>()) return;
    auto wnd = m_screen.window();
    if (auto strip = m_screen.at("16")) strip->setBackgroundColor({0, 0, 0, 150});

    // Points into the module's own optional. It is null when no information was received or when
    // the last close dropped it.
    const strMsg_Info4* info = m_numberOne_Msg_Info ? &*m_numberOne_Msg_Info : nullptr;
    auto panel = m_screen.at(kPanel);
    // Clan and server must both be above 0; a message of zeros means there is no champion to show.
    if (panel && info && info->ucClan > 0 && info->idServer > 0) {
        if (NodePtr plate = find(panel, 15)) plate->setPosition(SX(89), SY(200));
        // For server 902 and the name King this reads "1", the server suffix, then "King".
        setLabel(panel, 20, numberOne_getSeverName(info->idServer) + L("strny034") + info->szWinName);
        setLabel(panel, 21, std::to_string(info->dwMinWorship) + "/" + std::to_string(info->dwMaxWorship),
                 progressColour(info->dwMinWorship, info->dwMaxWorship));
        if (auto box = at<ZUTextBox>(panel, 19)) {
            box->setPosition(SX(10), 0);
            box->setText(L("str3530"));
        }
        const HeroInfo* hero = Hero::getSingleton() ? Hero::getSingleton()->getHeroInfo() : nullptr;
        // True only for a hero on the champion's server while the winner flag is 1. Everyone else,
        // or a missing hero, gets the worship pair.
        const bool champion = hero && info->idServer == hero->serverID && info->ucWiner == 1;
        const std::pair<int, double> placed[2] = {champion ? std::pair{661, 10.0} : std::pair{663, 30.0},
                                                  champion ? std::pair{662, 95.0} : std::pair{664, 95.0}};
        for (auto [tag, x] : placed) {
            // The search result is used without a check because the four tags that can be placed
            // are all in the table. A new tag here needs an entry there.
            const HeroButton& spec = *std::find_if(std::begin(kHeroButtons), std::end(kHeroButtons),
                                                   [t = tag](const HeroButton& h) { return h.tag == t; });
            auto b = nineSlice(L(spec.title), spec.width, 26, 12);
            b->setPosition(SX(x), SY(50));
            // The button must be in the panel before setHeroButton runs, since that finds it by
            // its path from the window and does nothing if it is missing.
            panel->addChild(b, 2, tag);
            setHeroButton(tag, heroButtonEnabled(tag, *info));
        }
    }
    m_screen.bind<&numberOne::onRuleBtnClick>("6");
    if (auto b = m_screen.at<ZUButton>("7")) b->luaSetSelectorOnClicked([](int) { numberOne_awardInfoMsg(); });
    if (auto box = m_screen.at<ZUTextBox>("9")) box->setText(L("str3535"));
    if (auto box = m_screen.at<ZUTextBox>("13")) box->setText(L("str3574") + L("str3538"));
    // Only status 1 selects the first text; missing information falls back to the second.
    if (auto line = m_screen.at<ZULabel>("16-17")) line->setString(L(info && info->nSWarStatus == 1 ? "str3537" : "str3536"));
    m_screen.bind<&numberOne::onEnterBtnClick>("16-4");
    // The two item slots are built with the window but kept out of sight.
    for (int slot : {11, 12})
        if (auto n = m_screen.at(TagPath{slot})) n->setIsVisible(false);
    if (auto b = m_screen.at<ZUButton>("22")) b->luaSetSelectorOnClicked([](int) { numberOne_onShowRankBtnClick(); });

    if (panel) {
        // The champion's profession comes first, then the hero's own, then 0, for which lookfaceOf
        // also gives 0.
        int profession = info && info->ucClan > 0 ? info->ucClan : (Hero::getSingleton() ? Hero::getSingleton()->getProfessionID() : 0);
        // Any earlier figure is removed first, so the panel never holds two under the same tag.
        panel->removeChildByTag(kFigureTag);
        if (LookfaceParser* faces = LookfaceParser::getSingleton())
            if (auto figure = faces->getAnimationByLookfaceAndIndex(lookfaceOf(profession), 0)) {
                figure->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
                figure->setScale(1.2);
                panel->addChild(figure, 3, kFigureTag);
            }
    }
}

// Runs when window 4432 closes and drops what was received for it, including the award list, the
// battle log and the major events. Scores, phase and qualifying results are not touched here, so
// the controls on the main interface can still show them.
void numberOne::wndClose() {
    m_numberOne_Msg_Info.reset();
    m_numberOne_PkGameAwardInfo.reset();
    m_numberOne_Battlelog.reset();
    m_numberOne_stAllSeriousEvent.reset();
    m_rank.m_rows.reset();
    m_rank.m_ImgChilk = std::shared_ptr<ZUImage>();
    m_rank.dailWindow_DailCloss();
    // The host sets this flag through numberOne_setIsConnectTmpSever; closing the window takes it
    // back.
    m_numberOne_connectTmpSever = false;
}

// Serves two buttons. The one on the main interface passes kRulesBtnTag and gets the general tip,
// as window 4432 need not be open there; the window's own button 6 gets a frame inside that
// window.
void numberOne::onRuleBtnClick(int tag) {
    const std::string rules = L("str3571") + L("str3572");
    if (tag == kRulesBtnTag) {
        Through2_showThroughTip(rules);
        return;
    }
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto frame = FrameWindow::frameWnd();
    frame->setTag(kTipFrameTag);
    frame->setContentSize({SX(320), SY(160)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    // The close button is hidden, so a click outside the frame is what dismisses it.
    frame->setOutSpaceClickClose(true);
    frame->setCloseBtnVisible(false);
    auto box = richText(280, 120, 12, rules);
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(SX(160), SY(80));
    frame->addChild(box, 1, 1);
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    // The high order puts the tip above everything the window itself adds. As a child of the
    // window it also disappears with it.
    wnd->addChild(frame, 1112, kTipFrameTag);
}

void numberOne::onHeroBtnClick(int tag) {
    switch (tag) {
        case 661: numberOne_sendIssueAwardMsg(); break;
        // Both pairs claim the worship reward with the same request.
        case 662:
        case 664: numberOne_sendGetWorshipMsg(); break;
        case 663: numberOne_sendWorshipMsg(); break;
        default: break;
    }
}

void numberOne::onEnterBtnClick() {
    // An older client gets only the message and sends no request, so no busy indicator is left
    // waiting for a reply.
    if (CLIENT_VERSION() < kEnterBattlefieldVersion) {
        showMessage(L("str9367"));
        return;
    }
    numberOne_enterBattlefieldMsg();
}

// Updates the label in place when a reply brings new numbers. With the window closed, or opened
// without this label, nothing happens.
void numberOne::setWorshipProgress(uint32_t progress, uint32_t goal) {
    if (auto label = m_screen.find<ZULabel>(kProgress)) {
        label->setString(std::to_string(progress) + "/" + std::to_string(goal));
        label->setColor(progressColour(progress, goal));
    }
}

void numberOne::setHeroButton(int tag, bool enabled) {
    auto b = m_screen.find<ZUButton>(TagPath{14, tag});
    if (!b) return;
    // Changing the type alters only the look, so the handler has to be exchanged as well.
    // Otherwise a button greyed after use would still send its request.
    b->setButtonType(enabled ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
    if (enabled) b->luaSetSelectorOnClicked(on<&numberOne::onHeroBtnClick>());
    else b->luaSetSelectorOnClicked([](int) {});  // a disabled button does nothing
}

// ---- the contest controls on the main interface

namespace {

// Anchored at the bottom right corner, so an x equal to the parent's width puts the panel flush
// with the right edge.
std::shared_ptr<ZUDragNode> hudPanel(int tag, double w, double h) {
    auto p = newListRow(w, h, tag);
    p->setAnchorPoint({1, 0});
    return p;
}

// Values not yet received count as 0, so the panel can be created before the first score arrives.
std::string scoreText(const numberOne& m) {
    return formatTextKey("str3550", m.m_numberOne_FighterIntegral.value_or(0), m.m_numberOne_jiFen.value_or(0));
}

}  // namespace

// Brings the controls in line with the phase and can be called repeatedly, since it adds only what
// is missing. From CROSSSERVERWAR_WEEDOUT on, the score and result panels make way for the fight
// button; before that, or with no phase known, the rules button and score panel are shown.
void numberOne::enterCheatMap() {
    NodePtr mi = getMainInterface();
    if (!mi) return;
    if (m_numberOne_mainInterFace && *m_numberOne_mainInterFace >= CROSSSERVERWAR_WEEDOUT) {
        mi->removeChildByTag(kScorePanelTag);
        mi->removeChildByTag(kResultPanelTag);
        showFightBtn();
        return;
    }
    // The phase can also go back, so the fight button of a later stage has to be removed here.
    mi->removeChildByTag(kFightPanelTag);
    const double right = mi->getContentSize().width;
    if (!mi->getChildByTag(kRulesBtnTag)) {
        auto rules = nineSlice(L("str3512"), 80, 28, 15);
        rules->setAnchorPoint({1, 0});
        rules->setPosition(right, SY(250));
        rules->luaSetSelectorOnClicked(on<&numberOne::onRuleBtnClick>());
        mi->addChild(rules, 1, kRulesBtnTag);
    }
    // An existing panel keeps its old text; refreshFighter is what updates the numbers.
    if (!mi->getChildByTag(kScorePanelTag)) {
        auto panel = hudPanel(kScorePanelTag, 120, 40);
        panel->setPosition(right, SY(200));
        // The touch area covers the whole 120 by 40 panel and lies above the labels, so a tap on
        // the text counts too.
        panel->addChild(newTouchArea(120, 40, 0, on<&numberOne::onLookReportBtnCilck>()), 2, 1);
        addLabel(*panel, scoreText(*this), 12, 60, 27, color_green, 330)->setAnchorPoint(ANCHOR_CENTER);
        addLabel(*panel, L("str3559"), 12, 60, 13, color_green, 331)->setAnchorPoint(ANCHOR_CENTER);
        mi->addChild(panel, 1, kScorePanelTag);
    }
}

void numberOne::showFightBtn() {
    NodePtr mi = getMainInterface();
    // Leaves an existing fight button alone, so repeated phase messages do not pile up copies.
    if (!mi || mi->getChildByTag(kFightPanelTag)) return;
    auto panel = hudPanel(kFightPanelTag, 120, 30);
    panel->setPosition(mi->getContentSize().width, SY(200));
    panel->addChild(newTouchArea(120, 30, 0, [](int) { numberOne_sendGetFightMsg(); }), 2, 1);
    addLabel(*panel, L("str3176"), 12, 60, 15, color_green, 330)->setAnchorPoint(ANCHOR_CENTER);
    mi->addChild(panel, 1, kFightPanelTag);
}

void numberOne::refreshFighter() {
    NodePtr mi = getMainInterface();
    NodePtr panel = mi ? find(mi, kScorePanelTag) : nullptr;
    // Both numbers must be known before the label is rewritten. Until then it keeps the zeros it
    // was created with.
    if (!panel || !m_numberOne_FighterIntegral || !m_numberOne_jiFen) return;
    setLabel(panel, 330, scoreText(*this));
}

void numberOne::onLookReportBtnCilck() {
    // The old standings are dropped before asking, so nothing from an earlier reply is still held
    // when the new one comes.
    m_numberOne_IntegralList.reset();
    numberOne_sendWeedoutresultMsg();
}

void numberOne::showResultWnd() {
    NodePtr mi = getMainInterface();
    // showResultWnd1 uses the same tag, so only one of the two displays can be up at a time, and
    // the one already there stays.
    if (!mi || mi->getChildByTag(kResultPanelTag)) return;
    auto frame = FrameWindow::frameWnd();
    frame->setTag(kResultPanelTag);
    frame->setContentSize({SX(290), SY(220)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(mi->getContentSize().width / 2, mi->getContentSize().height / 2);
    auto list = ZUListBox::boxWithWidthHeight(SX(280), SY(190));
    list->setAnchorPoint(ANCHOR_CENTER);
    list->setPosition(SX(145), SY(110));
    // An unfilled row shows the column titles, so the first item of the list serves as its
    // heading.
    auto heads = numberOne5_initControl();
    if (auto rule = addImageAt(*heads, "img/img0015.png", 0, {140, 0}, {80, 2})) {
        rule->setAnchorPoint({0.5, 0});
        // The picture is 80 wide, and 80 times 3.5 gives 280, the full width of the list. Its
        // bottom middle anchor at x 140 keeps it centred.
        rule->setScaleX(3.5);
    }
    list->addItem(heads);
    const uint32_t heroId = Hero::getSingleton() ? Hero::getSingleton()->getID() : 0;
    if (m_numberOne_IntegralList) {
        size_t place = 0;
        for (const struIntegralInfo& r : *m_numberOne_IntegralList) {
            ++place;
            // Colours follow the position in the list, not the rank number sent. The first three
            // get red, yellow and blue, and the hero's own row turns green even when it is among
            // them.
            ZUColor colour = place == 1 ? color_red : place == 2 ? color_yellow : place == 3 ? getColorBlue() : color_white;
            if (r.idPlayer == heroId) colour = color_green;
            auto row = numberOne5_initControl();
            // Server 0 means no server, so the cell stays empty instead of showing a bare suffix.
            const std::string server = r.idServer ? numberOne_getSeverName(r.idServer) + L("strny034") : std::string();
            // Tag, then x in design units, then text. The label tags do not run in column order:
            // tag 5 holds the rank and stands first.
            const std::pair<int, std::pair<double, std::string>> cells[] = {
                {5, {25, std::to_string(r.nRank)}}, {2, {95, server}}, {3, {155, r.szName}}, {4, {230, std::to_string(r.dwIntegral)}}};
            for (const auto& [tag, cell] : cells)
                if (auto label = at<ZULabel>(row, tag)) {
                    label->setString(cell.second);
                    label->setColor(colour);
                    label->setPosition(SX(cell.first), SY(10));
                }
            list->addItem(row);
        }
    }
    frame->addChild(list, 1, 1);
    mi->addChild(frame, 2, kResultPanelTag);
    frame->setCloseBtnVisible(false);
}

void numberOne::showResultWnd1() {
    NodePtr mi = getMainInterface();
    if (!mi || mi->getChildByTag(kResultPanelTag)) return;
    auto panel = hudPanel(kResultPanelTag, 220, 120);
    panel->setPosition(mi->getContentSize().width, SY(120));
    addLabel(*panel, L("str3551"), 12, 10, 100);
    addLabel(*panel, formatTextKey("str3552", m_numberOne_myRank.value_or(0)), 12, 10, 85);
    std::string lines;
    if (m_numberOne_WeedoutResult)
        for (auto it = m_numberOne_WeedoutResult->rbegin(); it != m_numberOne_WeedoutResult->rend(); ++it)
            lines += formatTextKey("str3555", numberOne_getSeverName(it->idServer), it->szName) +
                     L(it->ucBattleFlag == 1 ? "str3556" : "str3557") + "_";
    auto box = richText(200, 70, 12, lines);
    box->setPosition(SX(10), SY(10));
    panel->addChild(box, 1, 1);
    mi->addChild(panel, 1, kResultPanelTag);
}

void numberOne::showBackBtn() {
    NodePtr mi = getMainInterface();
    // One button at most; a second call while it is there changes nothing.
    if (!mi || mi->getChildByTag(kBackBtnTag)) return;
    auto b = ZUButton::button();
    if (const std::string& p = RES("MainInterfaceImg/5058.png"); !p.empty()) b->setBackgroundImage(p);
    b->setContentSize({SX(40), SY(40)});
    b->setAnchorPoint({1, 0});
    b->setPosition(mi->getContentSize().width, SY(150));
    b->luaSetSelectorOnClicked([](int) { showAccountWnd(); });
    mi->addChild(b, 1, kBackBtnTag);
}

// Entry point for callers without the module at hand; does nothing while the module is absent.
void numberOne_enterCheatMap() {
    if (auto* m = module()) m->enterCheatMap();
}

void numberOne_showBackBtn() {
    if (auto* m = module()) m->showBackBtn();
}

// ---- major world events

void numberOne::recvSeriousEvent(bool last) {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr;
    if (!body) return;
    // At most five records a part; the rest of the body is left.
    std::vector<stWorldEvent> read;
    // A count of 7 is cut to 5, so at most five records are read.
    const uint32_t n = std::min<uint32_t>(body->readByte(), 5);
    // A body too short even for the count leaves the stored list as it was, absent included.
    if (body->isShort()) return;
    for (uint32_t i = 0; i < n; ++i) {
        stWorldEvent e = readSeriousEvent(*body);
        // A record cut off by the end of the body is dropped, while the complete ones before it
        // are kept.
        if (body->isShort()) break;
        read.push_back(std::move(e));
    }
    // The list is created even for a part with no records. After that the getter returns an empty
    // list, not null.
    if (!m_numberOne_stAllSeriousEvent) m_numberOne_stAllSeriousEvent.emplace();
    // Parts add up across messages until numberOne_clearSeriousEvent or the close of window 4432
    // empties the list.
    m_numberOne_stAllSeriousEvent->insert(m_numberOne_stAllSeriousEvent->end(), read.begin(), read.end());
    if (last) createAllSeriousEvent();
}

void numberOne::createAllSeriousEvent() {
    if (!m_numberOne_stAllSeriousEvent || m_numberOne_stAllSeriousEvent->empty()) return;
    auto ctrl = getCurentSceneWindowController(kWorldEventsWndTag);
    NodePtr wnd = ctrl ? ctrl->getWindow() : nullptr;
    // The world-events window may have been closed before the last part arrived. The events stay
    // stored and no rows are built.
    if (!wnd) return;
    if (NodePtr own = find(wnd, kWorldEventsOwnListTag)) own->setIsVisible(false);
    // A list built earlier is only shown again, not rebuilt, so it keeps the number of rows it
    // had.
    if (NodePtr list = find(wnd, kMajorEventListTag)) {
        list->setIsVisible(true);
        return;
    }
    auto list = ZUListBox::boxWithWidthHeight(SX(460), SY(260));
    list->setPosition(SX(10), SY(8));
    for (size_t i = 0; i < m_numberOne_stAllSeriousEvent->size(); ++i) {
        NodePtr row = yanwu4::initControl();
        // A row that could not be created is skipped, and the others still appear.
        if (!row) continue;
        setLabel(row, 4, L("str3548"));
        setLabel(row, 5, L("str3549"));
        if (auto b = at<ZUButton>(row, 6)) {
            b->setButtonType(ZUButton::EnumBtnType9Atlas);
            b->luaSetSelectorOnClicked([](int) { numberOne_eventInfoMsg(); });
        }
        if (NodePtr image = at(row, 7)) image->setScale(0.6);
        if (NodePtr label = at(row, 8)) {
            setLabel(label, L("str3387"));
            label->setPosition(SX(280), SY(30));
        }
        if (NodePtr image = at(row, 9)) image->setIsVisible(false);
        list->addItem(row);
    }
    wnd->addChild(list, 1, kMajorEventListTag);
}

void numberOne_recvSeriousEventBegin() {
    if (auto* m = module()) m->recvSeriousEvent(false);
}
void numberOne_recvSeriousEventEnd() {
    if (auto* m = module()) m->recvSeriousEvent(true);
}
// The pointer leads to the module's own list. It must not be kept, since a later part can move the
// records and a clear destroys them.
const std::vector<stWorldEvent>* numberOne_getAllSeriousEvent() {
    auto* m = module();
    return m && m->m_numberOne_stAllSeriousEvent ? &*m->m_numberOne_stAllSeriousEvent : nullptr;
}
void numberOne_clearSeriousEvent() {
    if (auto* m = module()) m->m_numberOne_stAllSeriousEvent.reset();
}
