/*
 * Plays the server's story pages one at a time, then carries on with what the dialog was holding
 * up: a battle, its rewards or the return to the map. recvPlotDailogMsg sorts incoming pages into
 * one list per trigger kind. showPlotDailog picks a kind from the raised flags or the mark in
 * LuaReCall, and startDialog opens the window and makes that kind's list current. A page step
 * takes the front page off the list and draws it; an empty list leads to endPlotDailog, which
 * lowers the kind's flag, drops leftover pages and runs the follow-up. A mark that arrives as a
 * quest or boss dialog starts waits in m_deferred until that dialog ends.
 */
#include "layer/quest/plot_dailog.h"

#include "host/game/battle_manager.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/verbatim.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/first_battle_panel.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/login/login.h"
#include "layer/quest/quest.h"

#include <algorithm>
#include <string>

LAYER_MODULE(PlotDailog);

namespace {

// Used twice: stretched over the screen on speaker pages, and at its own size as the panel of
// fixed pages.
constexpr const char* kSpeakerBackground = "img/new00527.png";
constexpr const char* kSkipImage = "img/new00528.png";
constexpr const char* kFirstBattlePicture = "img/new00631.jp";
constexpr const char* kFirstBattleButtonImage = "img/new00637.png";
constexpr TagPath kDirectionPad{"2020-2013"};  // below the battle node
constexpr double kTextHeight = 150;
constexpr double kWideCap = 320, kPictureCap = 180;  // times the vertical UI scale
constexpr ZUColor kNarrationShade{0, 0, 0, 180};
constexpr int kThaiEdition = 2;
constexpr int kNewbieMapVersion = 331;
constexpr int kFirstBattlePanelVersion = 340;

PlotDailog* module() { return layerModule<PlotDailog>(); }

ZUNode* sceneNode() {
    ZUBaseScene* scene = ZUBaseScene::getRunningScene();
    return scene ? scene->getSceneNode() : nullptr;
}

// Looked up by tag on every use instead of being kept, so callers get null once the dialog is
// closed or when no scene runs.
std::shared_ptr<ZUWindow> plotWindow() {
    ZUNode* scene = sceneNode();
    return find<ZUWindow>(scene, kPlotWindowTag);
}

bool teamLeader() {
    const Hero* hero = Hero::getSingleton();
    return hero && hero->iSATeamLeader();
}

// Does nothing for a hero who does not lead a team, so callers need no check of their own.
void sendPlot(uint32_t sub) {
    if (teamLeader()) Request(_MSG_PLOT, sub).send(false);
}

NodePtr battleNode() {
    MapLayer* map = MapLayer::getSingleton();
    return map ? map->getNewBattleManager() : nullptr;
}

// The text box of a page: as wide as the longest line (bytes times the size, plus one), at most
// the cap; 150 design units high whatever the text.
ZUSize textBoxSize(const std::string& text, double fontSize, double cap) {
    // With size 12, "abcd_ab" splits into lines of 4 and 2 bytes, so the width is 4 * 12 + 1 = 49.
    // A 30-byte line would need 361 and is cut to a cap of 320. Bytes are counted, not characters,
    // so multi-byte text reaches the cap sooner.
    double width = 0;
    for (const std::string& line : Split(text, "_")) width = std::max(width, static_cast<double>(line.size()) * fontSize + 1);
    return {std::min(width, cap), SY(kTextHeight)};
}

// measureSize only sets the box width, while shownSize is the font drawn. Narration and fixed
// pages pass different values, so changing one does not change the other.
std::shared_ptr<VerbatimDisplay> typewriter(const std::string& text, double measureSize, double cap, double shownSize) {
    const ZUSize size = textBoxSize(text, measureSize, cap);
    auto box = VerbatimDisplay::newVerbatimDisplay(size.width, size.height, getDefaultFontName(), shownSize);
    box->setVerbatimText(text, true);
    return box;
}

// Photo 0 asks for the hero's own portrait. If that gives no value the path is empty, and the
// speaker page goes without a portrait.
std::string portraitOf(const stPlotInfo& page) {
    std::optional<uint32_t> photo = page.nPhoto;
    if (page.nPhoto == 0) photo = GlobalFunction_getPlotDailogHeroPhoto();
    return photo ? "PlotPhoto/" + std::to_string(*photo) + ".png" : std::string();
}

void buildSpeakerPage(ZUWindow& wnd, const stPlotInfo& page) {
    wnd.setBackgroundColor(color_transparent);
    const ZUSize size = wnd.getContentSize();
    const ZUScale scale = gUIScale();
    auto background = NewImageNode(kSpeakerBackground);
    if (background) {
        const ZUSize screen = SCREEN_SIZE();
        const ZUSize own = background->getContentSize();
        background->setAnchorPoint(ANCHOR_CENTER);
        background->setPosition(size.width / 2, size.height / 2);
        // The image is scaled to fill the screen, for example by 2 when it is 480 wide on a 960
        // screen. A side of zero would make the division fail, so the content size is set instead.
        if (own.width > 0 && own.height > 0) {
            background->setScaleX(screen.width / own.width);
            background->setScaleY(screen.height / own.height);
        } else {
            background->setContentSize(screen);
        }
        wnd.addChild(background, 0, kPlotBackgroundTag);
    }
    if (const std::string skipImage = RES(kSkipImage); !skipImage.empty()) {
        auto skip = ZUButton::button();
        skip->setBackgroundImage(skipImage);
        skip->setAnchorPoint(ANCHOR_RIGHT_TOP);
        skip->setPosition(size.width - SX(25), size.height - SY(7));
        skip->luaSetSelectorOnClicked(on<&PlotDailog::onClickSkip>());
        wnd.addChild(skip, 1, kPlotSkipTag);
    }
    // Portrait and text share one side: position 1 puts both on the right, any other value on the
    // left.
    const bool right = page.ucPosition == 1;
    const std::string portraitPath = portraitOf(page);
    auto portrait = portraitPath.empty() ? nullptr : NewImageNode(portraitPath);
    const double portraitWidth = portrait ? portrait->getContentSize().width : 0;
    if (portrait) {
        portrait->setAnchorPoint(right ? ANCHOR_RIGHT_BOTTOM : ANCHOR_LEFT_BOTTOM);
        portrait->setPosition(right ? size.width : 0, 0);
        wnd.addChild(portrait, 1);
    }
    // The text is only laid over a background; without one the page ends here with just the skip
    // button and portrait, if these loaded.
    if (!background) return;
    auto text = typewriter(page.szDialog, getFontSize(12), kWideCap * scale.y, getFontSize(12));
    // The text starts past the portrait. With a portrait 100 wide and a scale of 1 the gap is 110,
    // so a left page's text begins at x = 110 and a right page's ends 110 short of the window's
    // edge.
    const double gap = portrait ? portraitWidth + 10 * scale.x : 0;
    const double y = CLIENT_TYPE() == kThaiEdition ? SY(50) : SY(43);
    text->setAnchorPoint(right ? ANCHOR_RIGHT_TOP : ANCHOR_LEFT_TOP);
    text->setPosition(right ? size.width - gap : gap, y);
    wnd.addChild(text, 2, kPlotTextTag);
}

void buildNarrationPage(ZUWindow& wnd, const stPlotInfo& page) {
    wnd.setBackgroundColor(color_black);
    auto shade = ZUNode::node();
    shade->setContentSize(wnd.getContentSize());
    shade->setBackgroundColor(kNarrationShade);
    wnd.addChild(shade);
    auto text = typewriter(page.szDialog, getFontSize(15), kWideCap * gUIScale().y, gDefaultFontSize());
    text->setAnchorPoint(ANCHOR_CENTER);
    text->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    // This tag is how selectorOnTouched finds text that may still be typing.
    wnd.addChild(text, 1, kPlotTextTag);
}

void buildFixedPage(ZUWindow& wnd, const stPlotInfo& page) {
    wnd.setBackgroundColor(color_transparent);
    auto panel = NewImageNode(kSpeakerBackground);
    if (!panel) return;
    const ZUSize size = wnd.getContentSize();
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(size.width / 2, size.height / 2);
    wnd.addChild(panel, 0, kPlotBackgroundTag);
    const ZUSize p = panel->getContentSize();
    auto text = typewriter(page.szDialog, getFontSize(15), kWideCap * gUIScale().y, gDefaultFontSize());
    text->setAnchorPoint({0.5, 1});
    text->setPosition(p.width / 2, p.height - SY(10));
    // The text hangs in the panel under its own tag, so selectorOnTouched does not find it;
    // onFixClick reaches it through the panel.
    panel->addChild(text, 0, kFixedTextTag);
    auto next = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    next->setContentSize({SX(SmallButton_Size.width), SY(SmallButton_Size.height)});
    next->setTitle(L("str0287"));
    next->setTitleFontSize(getFontSize(12));
    next->setAnchorPoint(ANCHOR_CENTER);
    next->setPosition(p.width / 2, 20 * gUIScale().y);
    next->luaSetSelectorOnClicked(on<&PlotDailog::onFixClick>());
    panel->addChild(next, 1, kFixedButtonTag);
}

void buildPicturePage(ZUWindow& wnd, const stPlotInfo& page) {
    wnd.setBackgroundColor(color_transparent);
    const ZUSize size = wnd.getContentSize();
    const ZUScale scale = gUIScale();
    auto picture = NewImageNode("PlotPhoto/" + std::to_string(page.nDialogPhoto) + ".png");
    if (picture) {
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(size.width / 2, size.height / 2 + 40 * scale.y);
        wnd.addChild(picture, 0, kPlotBackgroundTag);
    }
    auto text = typewriter(page.szDialog, getFontSize(12), kPictureCap * scale.y, getFontSize(12));
    const double textHeight = text->getContentSize().height;
    // Places the text just under the picture. With a window 600 high, a picture of 200, a text box
    // of 150 and a scale of 1, the picture's centre is at 340 and its lower edge at 240. The
    // text's centre is 300 - 100 - 75 + 35 = 160, so its upper edge is at 235, 5 below the
    // picture. Without a picture the text is centred.
    const double y = picture ? size.height / 2 - picture->getContentSize().height / 2 - textHeight / 2 + 35 * scale.y
                             : size.height / 2;
    text->setAnchorPoint(ANCHOR_CENTER);
    text->setPosition(size.width / 2, y);
    wnd.addChild(text, 1, kPlotTextTag);
}

}  // namespace

// The reads follow the record's layout in the stream. Each must stay, in this order, even for a
// field no page draws: leaving one out would shift the later fields and the pages after them.
stPlotInfo stPlotInfo::initWithStream(ZUDataTransStream& s) {
    stPlotInfo p;
    p.ucType = static_cast<uint8_t>(s.readByte());
    s.readText(p.szSpeakerName);
    p.nPhoto = s.readInt();
    s.readText(p.szDialog, " ");
    p.nDialogPhoto = s.readInt();
    p.ucTriggerType = static_cast<uint8_t>(s.readByte());
    p.ucPosition = static_cast<uint8_t>(s.readByte());
    p.ucFace = static_cast<uint8_t>(s.readByte());
    return p;
}

void PlotDailog::load() {
    LAYER_NAME_IN(MSG_PLOT_INFO_BEGIN, _MSG_PLOT);
    LAYER_NAME_IN(MSG_PLOT_INFO_END, _MSG_PLOT);
    LAYER_NAME_IN(MSG_PLOT_NEXT_PAGE, _MSG_PLOT);
    LAYER_NAME_IN(MSG_PLOT_LAST_PAGE, _MSG_PLOT);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&PlotDailog::recvPlotDailogMsg>(), _MSG_PLOT);
    Host* host = Host::current();
    // The message handler is registered before this check, so only the named entries depend on a
    // host.
    if (!host) return;
    host->registerEntry("PlotDailog_showPlotDailog", [] { PlotDailog_showPlotDailog(); });
    host->registerEntry("PlotDailog_onRemoveNode", [] { PlotDailog_onRemoveNode(); });
    host->registerEntry("PlotDailog_clearData", [] { PlotDailog_clearData(); });
    host->registerEntry("getIsInPlotDailog", [] {
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(getIsInPlotDailog() ? 1 : 0);
    });
}

// Any kind outside 1 to 4 yields bBoss, so callers must rule out other values first: endPlotDailog
// treats 0 as "no kind" before it asks.
bool& PlotDailog::flagOf(int kind) {
    switch (kind) {
        case EM_TRIGGER_TYPE_RECEIVE_QUEST: return bStartTask;
        case EM_TRIGGER_TYPE_RETRODE_QUEST: return bEndTask;
        case EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME: return bBeforBattle;
        case EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME: return bAfterBattle;
        default: return bBoss;
    }
}

// Points into m_lists, so pages added to that kind while it plays are shown too. Null when no
// dialog is current.
PlotList* PlotDailog::current() { return m_current ? &pendingList(*m_current) : nullptr; }

// ---- replies

void PlotDailog::recvPlotDailogMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case MSG_PLOT_INFO_BEGIN:
        // Both replies add pages; only the END one starts playing, so a story can be split over
        // several messages.
        case MSG_PLOT_INFO_END: {
            const uint32_t n = s->readByte();
            if (s->isShort()) return;  // no count: nothing of the part is there
            PlotList pages;
            readRecords(*s, n, pages);
            const BattleProcessor* battle = BattleProcessor::getSingleton();
            const bool inBattle = battle && battle->getIsInBattle();
            for (stPlotInfo& page : pages) {
                const int kind = page.ucTriggerType;
                // pendingList indexes with kind - 1 and does not check it, so a page with a kind
                // outside 1 to 5 must be dropped here.
                if (kind < EM_TRIGGER_TYPE_RECEIVE_QUEST || kind > EM_TRIGGER_TYPE_BOSS_DIALOG) continue;
                const bool questPage = kind == EM_TRIGGER_TYPE_RECEIVE_QUEST || kind == EM_TRIGGER_TYPE_RETRODE_QUEST;
                // Quest pages that arrive during a battle are thrown away, not kept for later.
                // Battle and boss pages are still queued.
                if (questPage && inBattle) continue;
                // Only quest pages raise their flag on arrival. The other kinds lie in their lists
                // until a mark asks for them.
                if (questPage) flagOf(kind) = true;
                pendingList(kind).push_back(std::move(page));
            }
            if (sub == MSG_PLOT_INFO_END) {
                // Must be set before the call, since showPlotDailog looks at the flags only while
                // bIsShow is true.
                bIsShow = true;
                showPlotDailog();
            }
            break;
        }
        // Runs the same step as a touch, so the server can turn pages in a window that has no
        // touch handler.
        case MSG_PLOT_NEXT_PAGE: selectorOnTouched(); break;
        case MSG_PLOT_LAST_PAGE: endPlotDailog(); break;
        default: subActionNotHandled(); break;
    }
}

// ---- starting

void PlotDailog::startDialog(int kind, bool hideUi, bool bossStart, bool touchNow) {
    // The UI root is hidden before the dialog opens; endPlotDailog shows it again after a quest
    // dialog.
    if (ZUNode* ui = runningUiRoot(); hideUi && ui) ui->setIsVisible(false);
    if (bossStart) beginBossBattle(false);
    // The window must exist before the first step, because selectorOnTouched returns at once
    // without it.
    createPlotDailog();
    m_current = kind;
    m_playing = kind;
    // The two ways differ only for an empty list: with touchNow the step ends the dialog and a
    // team leader also sends MSG_PLOT_LAST_PAGE; without it the dialog ends with no request.
    if (touchNow || !pendingList(kind).empty())
        selectorOnTouched();
    else
        endPlotDailog();
}

// Returns 1 only when a mark from 1 to 3 was taken up, and nothing otherwise, even if a flagged
// dialog was started.
std::optional<int> PlotDailog::showPlotDailog() {
    bool started = false;
    if (bIsShow) {
        if (bStartTask) {
            startDialog(EM_TRIGGER_TYPE_RECEIVE_QUEST, true, false, true);
            started = true;
        } else if (bEndTask) {
            startDialog(EM_TRIGGER_TYPE_RETRODE_QUEST, true, false, true);
            started = true;
        } else if (bBoss) {
            startDialog(EM_TRIGGER_TYPE_BOSS_DIALOG, true, true, true);
            started = true;
        }
    }
    LuaReCall* rc = LuaReCall::getSingleton();
    if (!rc) return std::nullopt;
    const int64_t mark = rc->getnID();
    if (mark < 1 || mark > 3) return std::nullopt;
    if (mark == 1) bBeforBattle = true;
    if (mark == 2) bAfterBattle = true;
    if (mark == 3) bBoss = true;
    // Uses the mark up, so a later call does not start the same dialog again.
    rc->setnID(0);
    // A dialog that has just started keeps the window: the mark's own plays when it ends.
    if (started && m_playing) {
        m_deferred = true;
        return 1;
    }
    startMarkedDialog();
    return 1;
}

// Starts one kind at most, before-battle first; other raised flags stay up. With no pages queued
// startDialog ends the dialog at once, so the follow-up still happens: mark 1 with an empty list
// goes straight on to the battle's start.
void PlotDailog::startMarkedDialog() {
    if (bBeforBattle)
        startDialog(EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME, false, false, false);
    else if (bAfterBattle)
        startDialog(EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME, false, false, false);
    else if (bBoss)
        startDialog(EM_TRIGGER_TYPE_BOSS_DIALOG, true, true, false);
}

void PlotDailog::createPlotDailog() {
    ZUNode* scene = sceneNode();
    // A window that is already up is reused, so there is never a second one under the same tag.
    if (!scene || scene->getChildByTag(kPlotWindowTag)) return;
    auto wnd = ZUWindow::window();
    wnd->setTag(kPlotWindowTag);
    wnd->setFrameVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->setAutoCloseOnTouchSpace(false);
    wnd->luaSetSelectorOnClose([] {});
    const ZUSize screen = SCREEN_SIZE();
    wnd->setContentSize(screen);
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(screen.width / 2, screen.height / 2);
    const Hero* hero = Hero::getSingleton();
    // A team member who is not the leader gets no touch handler, so touching the window does not
    // turn that player's pages. The same holds while there is no hero.
    if (hero && (hero->iSATeamLeader() || !hero->isATeamMember()))
        wnd->luaSetSelectorOnTouch(on<&PlotDailog::selectorOnTouched>());
    scene->addChild(wnd, Max_Int, kPlotWindowTag);
}

// ---- turning pages

void PlotDailog::buildPage(const stPlotInfo& page) {
    auto wnd = plotWindow();
    if (!wnd) return;
    void (*build)(ZUWindow&, const stPlotInfo&) = nullptr;
    // The builder is chosen before anything is removed, so a page of unknown type leaves the
    // window untouched. Its page has still been taken off the list.
    switch (page.ucType) {
        case 1:
        case 2: build = buildSpeakerPage; break;
        case 3: build = buildNarrationPage; break;
        case 4: build = buildFixedPage; break;
        case 5: build = buildPicturePage; break;
        default: return;  // the page on screen stays
    }
    // Page types share tags, so the old nodes must go first or a lookup by tag could find a node
    // of the previous page.
    wnd->removeAllChildrenWithCleanup(true);
    build(*wnd, page);
}

// With two pages queued, the first step at the start shows page one, the next shows page two, and
// the one after finds the list empty and ends the dialog.
void PlotDailog::selectorOnTouched() {
    auto wnd = plotWindow();
    if (!wnd) return;
    // As long as stopVerbatim answers false, the touch is used up on the text and no page is
    // taken.
    if (auto text = find<VerbatimDisplay>(wnd, kPlotTextTag))
        if (!text->stopVerbatim()) return;
    PlotList* list = current();
    if (!list || list->empty()) {
        endPlotDailog();
        sendPlot(MSG_PLOT_LAST_PAGE);
        return;
    }
    // Copied, because erasing the front element would leave a reference to it dangling.
    const stPlotInfo page = list->front();
    list->erase(list->begin());
    buildPage(page);
    sendPlot(MSG_PLOT_NEXT_PAGE);
}

// Ends the whole dialog, not just the page: endPlotDailog drops the pages left. Unlike the touch
// step it sends no request.
void PlotDailog::onClickSkip() { endPlotDailog(); }

// The step of the fixed page's button. It does not wait on stopVerbatim's answer, so one click
// both stops the typing and turns the page, and it sends nothing to the server.
void PlotDailog::onFixClick() {
    auto wnd = plotWindow();
    auto text = find<VerbatimDisplay>(wnd, TagPath{kPlotBackgroundTag, kFixedTextTag});
    if (text) text->stopVerbatim();
    PlotList* list = current();
    if (!list || list->empty()) {
        endPlotDailog();
        return;
    }
    const stPlotInfo page = list->front();
    list->erase(list->begin());
    // A fixed page after a fixed page only swaps the text, keeping panel and button. Any other
    // type rebuilds the window.
    if (page.ucType == 4) {
        if (text) text->setVerbatimText(page.szDialog, true);
        return;
    }
    buildPage(page);
}

// ---- the end

void PlotDailog::endPlotDailog() {
    if (ZUNode* scene = sceneNode()) scene->removeChildByTag(kPlotWindowTag, true);
    m_current.reset();
    bIsShow = false;
    // The dialog on screen ends; with none, the first kind marked in this order.
    int kind = m_playing.value_or(0);
    // Cleared before the follow-up below, so that a value found there afterwards means a new
    // dialog has started.
    m_playing.reset();
    // If the playing kind's flag is already down, its follow-up is not run; the search below picks
    // a flagged kind instead.
    if (kind != 0 && !flagOf(kind)) kind = 0;
    if (kind == 0)
        for (int k : {EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME, EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME,
                      EM_TRIGGER_TYPE_RECEIVE_QUEST, EM_TRIGGER_TYPE_RETRODE_QUEST, EM_TRIGGER_TYPE_BOSS_DIALOG})
            if (flagOf(k)) {
                kind = k;
                break;
            }
    // Nothing is flagged, so there is no follow-up to run and no mark left to wait for.
    if (kind == 0) {
        m_deferred = false;
        return;
    }
    // Flag and list are cleared before the follow-up, so a dialog started from within it does not
    // meet this one's leftovers, such as pages skipped by the player.
    flagOf(kind) = false;
    pendingList(kind).clear();
    switch (kind) {
        case EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME:
            if (isFirstBatter()) {
                // From version 340 on the panel comes up instead of the battle, which is not begun
                // here.
                if (CLIENT_VERSION() >= kFirstBattlePanelVersion)
                    showFirstBatterWnd();
                else
                    beginBattle();
                break;
            }
            // A true answer holds the battle back: beginBattle is then not called from here.
            if (!GuidePoint_send_stop_AI_for_skill()) beginBattle();
            if (CLIENT_VERSION() >= kFirstBattlePanelVersion) GuidePoint_addSkill();
            break;
        case EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME:
            endBattle();
            BattleRewards_showBattleRewardsWnd();
            break;
        case EM_TRIGGER_TYPE_RECEIVE_QUEST:
        case EM_TRIGGER_TYPE_RETRODE_QUEST:
            // Undoes the hiding done in startDialog, then brings back players, NPCs and the hero
            // on the map.
            if (ZUNode* ui = runningUiRoot()) ui->setIsVisible(true);
            if (MapLayer* map = MapLayer::getSingleton()) {
                map->showPlayer(AccountController_getShowPlayerNum());
                map->showOrHideNpc(true);
                map->showOrHideHero(true);
            }
            showNewFunOpenAnimation();
            break;
        case EM_TRIGGER_TYPE_BOSS_DIALOG:
            beginBossBattle(true);
            break;
    }
    // A mark taken up while a quest or boss dialog started: its dialog follows now.
    if (!m_deferred || m_playing) return;
    // Lowered first, because a dialog without pages ends inside startMarkedDialog and comes back
    // through this method.
    m_deferred = false;
    startMarkedDialog();
}

// ---- the first battle

bool PlotDailog::isFirstBatter() const {
    if (!GuidePoint_isGuideFirstCSkill()) return false;
    const GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    // From version 331 on, a battle on the newbie map does not count as the first one. On 330 the
    // map is not looked at, and without map data the guide's answer alone decides.
    return !(CLIENT_VERSION() >= kNewbieMapVersion && map && map->isKindOfMap(MAPTYPE_NEWBIE_COPY));
}

void PlotDailog::showFirstBatterWnd() {
    NodePtr battle = battleNode();
    if (!battle || !find(battle, kDirectionPad)) return;
    // The tip marks a panel built earlier on this battle node. If its cover is still there the
    // panel is in use, and nothing is done.
    if (find(battle, kFirstBattleTipTag)) {
        // Built and used on this battle node already: nothing holds the battle any more.
        if (!find(battle, kFirstBattleCoverTag)) beginBattle();
        return;
    }
    const ZUSize win = SCREEN_SIZE();
    std::shared_ptr<ZUNode> layer = addFirstBattlePanel(*battle);
    if (!layer) return;
    auto picture = NewImageNode(kFirstBattlePicture);
    if (!picture) return;
    picture->setAnchorPoint(ANCHOR_CENTER);
    picture->setPosition(win.width / 2, win.height / 2);
    layer->addChild(picture, 0, kFirstBattlePictureTag);
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    if (const std::string image = RES(kFirstBattleButtonImage); !image.empty()) button->setTitleImage(image);
    button->setContentSize({SX(90), SY(34)});
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(picture->getContentSize().width / 2, SY(23));
    // The touch area is scaled by the screen's longer side, so a tap far outside the small button
    // still counts as a press.
    button->setTouchRectScale(std::max(win.width, win.height));
    button->luaSetSelectorOnClicked(on<&PlotDailog::OnFirstBatterCheck>());
    picture->addChild(button, 0, kFirstBattleButtonTag);
    GuidePoint_createRightGuideNode(button);
}

// The panel is cleared before the skill guide goes on; a missing battle node skips only the
// clearing.
void PlotDailog::OnFirstBatterCheck() {
    if (NodePtr battle = battleNode()) clearFirstBattlePanel(*battle);
    GuidePoint_addSkill();
}

void PlotDailog::onRemoveNode() {
    NodePtr battle = battleNode();
    if (!battle) return;
    battle->removeChildByTag(kSkillFrameTag);
    GuidePoint_startSkillNode();
}

// Quest lists and all flags are kept. With m_current empty, a dialog still on screen ends at its
// next step, and m_playing still tells endPlotDailog which kind it was.
void PlotDailog::clearData() {
    for (int kind : {EM_TRIGGER_TYPE_ENTER_COPY_FIRST_TIME, EM_TRIGGER_TYPE_FINISH_COPY_FIRST_TIME,
                     EM_TRIGGER_TYPE_BOSS_DIALOG})
        pendingList(kind).clear();
    m_current.reset();
}

// ---- the globals

std::optional<int> PlotDailog_showPlotDailog() {
    // The module lookup can give null; this and the other globals then do nothing or answer empty
    // or false.
    auto* m = module();
    return m ? m->showPlotDailog() : std::nullopt;
}

bool getIsInPlotDailog() {
    auto* m = module();
    return m && m->bIsShow;
}

void PlotDailog_clearData() {
    if (auto* m = module()) m->clearData();
}

void PlotDailog_onRemoveNode() {
    if (auto* m = module()) m->onRemoveNode();
}
