/*
 * Shows story pages in a window as large as the screen, one page a touch, and holds the battle
 * while they are read. The opening run begins in creatDailogWnd(false) and ends, by touch or skip,
 * in showGuideWnd, whose confirm button calls OnCheck to let the battle go on. The closing run
 * begins in leaveMap, which keeps touch off until a timer fires, and ends by sending the message
 * that leaves the copy map. Both runs share m_curConversationIndex, the next page to draw, so it
 * is set before the window can take a touch. The host reaches these steps through the entries that
 * load registers.
 */
#include "layer/login/opening_scene.h"

#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/action_node.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/verbatim.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/files.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/first_battle_panel.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/layer.h"
#include "layer/guide/guide.h"
#include "layer/login/loading_screen.h"
#include "layer/login/screen_parts.h"
#include "layer/login/settings_files.h"
#include "layer/login/welcome.h"

#include <algorithm>
#include <string>

LAYER_MODULE(OpenAnimation);

namespace {

constexpr const char* kStoryBackgroundImage = "img/new00527.png";
constexpr const char* kStorySkipImage = "img/new00528.png";
constexpr const char* kSpeakerPortrait = "PlotPhoto/6000005.png";
constexpr const char* kGuidePictureImage = "img/new00631.jp";
constexpr const char* kGuideConfirmImage = "img/new00637.png";
constexpr const char* kAttackPointerImage = "img/img3000055.png";
constexpr const char* kOpenAnimation1Image = "img/new00381.png";
// Tag paths are looked up from the battle manager's node: the hint's label, the screen that must
// stand before the guide picture may open, and the attack button that carries the pointer.
constexpr TagPath kGuideTipPath{"1002-999"};
constexpr TagPath kBattleScreenNeededForGuide{"2020-2013"};
constexpr TagPath kBattleAttackButton{"2011"};

constexpr int kStorySkipTag = 2;
constexpr double kStoryFontSize = 12;
constexpr double kStoryTextHeight = 150;
constexpr double kStoryTextMaxWidth = 320;  // times the vertical UI scale
constexpr double kStoryTextBottom = 43;
constexpr double kStoryTextGap = 10;        // times the horizontal UI scale
// The byte handed to FirstLoginVeiw_saveFile by OpenAnimation_isFirstOpen.
constexpr uint8_t kFirstStartMarker = 3;
// The two ends of the pointer's swing, before UI scaling: x stays at 38 while y moves by 7.
constexpr ZUPoint kPointerFrom{38, 17};
constexpr ZUPoint kPointerTo{38, 24};
constexpr double kPointerSwingSeconds = 0.2;

// What one page says and who says it. A page number without a row here draws the background and
// the skip button but no speaker.
struct StoryPage {
    int page;
    const char* text;
    const char* portrait;  // null: the hero's own plot portrait, at its default place
};
constexpr StoryPage kStoryPages[] = {
    {1, "str6183", kSpeakerPortrait},
    {2, "str6184", nullptr},
    {3, "str6185", kSpeakerPortrait},
    {5, "str6186", kSpeakerPortrait},
    {6, "str0448", nullptr},
};

// May be null, so callers test it. Click handlers look the module up at the time of the press
// instead of holding a pointer to it.
OpenAnimation* module() { return layerModule<OpenAnimation>(); }

// The window is found by its tag in the running scene each time and no pointer is kept, so a
// window that has gone is simply not found.
std::shared_ptr<ZUWindow> storyWindow() {
    ZUNode* scene = runningSceneNode();
    return find<ZUWindow>(scene, kStoryWindowTag);
}

std::shared_ptr<NewBattleManager> battleManager() { return getNewBattleManager(MapLayer::getSingleton()); }

std::optional<std::string> heroPortrait() {
    // No value when the hero's photo is unknown; the caller then draws neither portrait nor
    // speech.
    const std::optional<uint32_t> photo = GlobalFunction_getPlotDailogHeroPhoto();
    if (!photo) return std::nullopt;
    return "PlotPhoto/" + std::to_string(*photo) + ".png";
}

// The text node's size: as wide as the longest line, at most 320 times the vertical UI scale.
ZUSize storyTextSize(const std::string& text) {
    size_t longest = 0;
    // "_" separates lines in the game's texts. size() counts bytes, so a character of several
    // bytes counts more than once and the result errs on the wide side.
    for (const std::string& line : Split(text, "_")) longest = std::max(longest, line.size());
    const double font = F(kStoryFontSize);
    // At scale 1 with a font of 12, a longest line of 20 bytes gives 20 * 12 + 1 = 241, while one
    // of 30 bytes would give 361 and is cut to 320.
    const double width = std::min(static_cast<double>(longest) * font + 1, kStoryTextMaxWidth * gUIScale().y);
    return {width, SY(kStoryTextHeight)};
}

// True holds the battle and false lets it run, despite what the name setGoStatus suggests. Without
// a battle nothing happens.
void holdBattle(bool hold) {
    if (auto battle = battleManager()) battle->setGoStatus(hold);
}

void sendLeaveCopyMap() {
    if (NewBattleMessage* message = NewBattleMessage::getSingleton()) message->sendLeaveCopyMapMessage();
}

// Draws a page into the story window (setPlotDilog).
void drawStoryPage(ZUWindow& wnd, int page) {
    // Each page is drawn from scratch in the same window, so the old background, skip button and
    // speaker must go first or they would pile up.
    wnd.removeAllChildrenWithCleanup();
    wnd.setBackgroundColor(color_transparent);
    const ZUSize size = wnd.getContentSize();
    // The skip button is made only along with the background; without that image a page can still
    // be left by touching the window.
    if (auto background = NewImageNode(kStoryBackgroundImage)) {
        background->setTag(kStoryBackgroundTag);
        stretchToFill(*background, size);
        wnd.addChild(background);
        auto skip = ZUButton::button();
        skip->setTag(kStorySkipTag);
        skip->setBackgroundImage(RES(kStorySkipImage));
        skip->setAnchorPoint(ANCHOR_RIGHT_TOP);
        skip->setPosition(size.width - SX(25), size.height - SY(7));
        // Decided by the page being drawn and captured by value, so the button keeps the ending
        // that fits its page. The page just after the last opening one still counts as opening.
        const bool closing = page > kLastOpeningPage + 1;
        skip->luaSetSelectorOnClicked([closing](int) {
            if (auto* m = module()) closing ? m->onClickSkipEx() : m->onClickSkip();
        });
        wnd.addChild(skip);
    }
    const auto row = std::find_if(std::begin(kStoryPages), std::end(kStoryPages),
                                  [page](const StoryPage& p) { return p.page == page; });
    if (row != std::end(kStoryPages)) {
        const std::optional<std::string> path = row->portrait ? std::optional<std::string>(row->portrait) : heroPortrait();
        // Portrait and speech stand or fall together, since the speech is placed by the portrait's
        // width.
        if (auto portrait = path ? NewImageNode(*path) : nullptr) {
            portrait->setTag(kStoryPortraitTag);
            const std::string text = L(row->text);
            const ZUSize textSize = storyTextSize(text);
            auto speech = VerbatimDisplay::newVerbatimDisplay(textSize.width, textSize.height, getDefaultFontName(),
                                                              F(kStoryFontSize));
            speech->setTag(kStoryTextTag);
            speech->setVerbatimText(text, true);
            const double portraitWidth = portrait->getContentSize().width;
            const double gap = kStoryTextGap * gUIScale().x;
            // A page with a named portrait puts the speaker at the right edge with the text to the
            // left; the hero stands at the left with the text to the right. On a window 480 wide
            // with a portrait of 150 and a gap of 10, the speaker's text ends at x = 320 and the
            // hero's begins at x = 160.
            if (row->portrait) {
                portrait->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
                portrait->setPosition(size.width, 0);
                speech->setAnchorPoint(ANCHOR_RIGHT_TOP);
                speech->setPosition(size.width - portraitWidth - gap, SY(kStoryTextBottom));
            } else {
                speech->setAnchorPoint(ANCHOR_LEFT_TOP);
                speech->setPosition(portraitWidth + gap, SY(kStoryTextBottom));
            }
            wnd.addChild(portrait);
            wnd.addChild(speech);
        }
    }
    // Repeated for each page, so the battle is held even if something released it between two
    // pages.
    holdBattle(true);
}

}  // namespace

void OpenAnimation::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&OpenAnimation::recCreateRoleMsg>(), _MSG_LOGINBACK);
    Host* host = Host::current();
    host->registerEntry("OpenAnimation_isFirstOpen", [] { OpenAnimation_isFirstOpen(); });
    host->registerEntry("OpenAnimation_CreatWnd", [] {
        // The entry has no return value of its own: the answer travels back to the host in the
        // shared LuaReCall object.
        const int answer = OpenAnimation_CreatWnd();
        if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(answer);
    });
    host->registerEntry("OpenAnimation_OverAni", [] { OpenAnimation_OverAni(); });
    host->registerEntry("OpenAnimation_UnlockKey", [] {
        LuaReCall* rc = LuaReCall::getSingleton();
        // An empty text counts as no value, so the lock setting is left alone instead of being
        // overwritten with "".
        OpenAnimation_UnlockKey(rc && !rc->getText().empty() ? std::optional<std::string>(rc->getText()) : std::nullopt);
    });
    host->registerEntry("Guide_Ctrl", [] { Guide_Ctrl(); });
    host->registerEntry("onMoveEnd", [] { onMoveEnd(); });
    host->registerEntry("OpenAnimation1.showWnd", [] { OpenAnimation1::showWnd(); });
}

void OpenAnimation::recCreateRoleMsg() {
    // The waiting sign is taken down before the reply is read, so it goes even when there is no
    // stream.
    CLOSE_WAIT();
    if (ZUDataTransStream* s = RECV()) s->readShort();  // the sub-action; nothing else is read
}

// ---- the story window

void OpenAnimation::creatDailogWnd(bool closing) {
    // The scene is checked before the index is touched: a call without a running scene leaves the
    // state as it was.
    ZUNode* scene = runningSceneNode();
    if (!scene) return;
    // The first page is drawn below at once, so the index already names the page for the next
    // touch. The closing run goes straight from its first page to its last.
    m_curConversationIndex = closing ? kLastClosingPage : kFirstOpeningPage + 1;
    const int first = closing ? kFirstClosingPage : kFirstOpeningPage;
    // A story window still up keeps its own touch handling.
    if (auto existing = storyWindow()) {
        drawStoryPage(*existing, first);
        return;
    }
    auto wnd = ZUWindow::window();
    wnd->setTag(kStoryWindowTag);
    wnd->setFrameVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setBackButtonVisibled(false);
    wnd->setAutoCloseOnTouchSpace(false);
    const ZUSize screen = SCREEN_SIZE();
    wnd->setContentSize(screen);
    if (closing) {
        wnd->luaSetSelectorOnTouch(on<&OpenAnimation::selectorOnTouchedEx>());
        // Touch stays off until onDelayUpdataTime, so that a tap left over from the fight does not
        // turn the page.
        wnd->setIsTouchEnabled(false);
    } else {
        wnd->luaSetSelectorOnTouch(on<&OpenAnimation::selectorOnTouched>());
    }
    wnd->setAnchorPoint(ANCHOR_CENTER);
    wnd->setPosition(screen.width / 2, screen.height / 2);
    // The highest order in the scene keeps the story above the other children.
    scene->addChild(wnd, Max_Int, kStoryWindowTag);
    drawStoryPage(*wnd, first);
}

void OpenAnimation::selectorOnTouched() {
    // The shared pointer keeps the window alive through its own touch handler, even when it is
    // removed from the scene below.
    auto wnd = storyWindow();
    if (!wnd || !m_curConversationIndex) return;
    // The index names a page not yet shown. Once it has passed the last opening page, this touch
    // ends the story instead of drawing.
    if (*m_curConversationIndex <= kLastOpeningPage) {
        drawStoryPage(*wnd, *m_curConversationIndex);
        ++*m_curConversationIndex;
        return;
    }
    wnd->removeFromParentAndCleanup(true);
    showGuideWnd();
}

void OpenAnimation::onClickSkip() {
    // The window may already be gone; the guide picture follows either way.
    if (auto wnd = storyWindow()) wnd->removeFromParentAndCleanup(true);
    showGuideWnd();
}

void OpenAnimation::selectorOnTouchedEx() {
    auto wnd = storyWindow();
    if (!wnd) return;
    // The first touch draws the last closing page and moves the index past it; the next touch
    // falls through and leaves the map. An empty index falls through as well.
    if (m_curConversationIndex && *m_curConversationIndex <= kLastClosingPage) {
        drawStoryPage(*wnd, *m_curConversationIndex);
        ++*m_curConversationIndex;
        return;
    }
    sendLeaveCopyMap();
    m_curConversationIndex.reset();
}

void OpenAnimation::onClickSkipEx() {
    // Pages hold the battle as they are drawn, so skipping releases it before asking to leave. The
    // window itself is not removed here.
    holdBattle(false);
    sendLeaveCopyMap();
    m_curConversationIndex.reset();
}

void OpenAnimation::leaveMap() {
    // The window must exist before the timer starts, since the timer's only work is to turn on
    // that window's touch.
    creatDailogWnd(true);
    m_touchDelay.start(on<&OpenAnimation::onDelayUpdataTime>(), kClosingTouchDelaySeconds);
}

void OpenAnimation::onDelayUpdataTime() {
    // Cancelled first, so the delay acts once for each start. The window is looked up again
    // because it may have gone in the meantime.
    m_touchDelay.cancel();
    if (auto wnd = storyWindow()) wnd->setIsTouchEnabled(true);
}

// ---- the guide picture and the normal-attack hint

void OpenAnimation::showGuideWnd() {
    auto battle = battleManager();
    if (!battle || !find(battle, kBattleScreenNeededForGuide)) return;
    // The tip node doubles as the mark that the guide has already been shown.
    if (find(battle, kGuideTipTag)) return;  // once per battle

    const ZUSize screen = SCREEN_SIZE();
    std::shared_ptr<ZUNode> layer = addFirstBattlePanel(*battle);
    if (!layer) return;

    auto picture = NewImageNode(kGuidePictureImage);
    if (picture) {
        picture->setTag(kGuidePictureTag);
        picture->setAnchorPoint(ANCHOR_CENTER);
        picture->setPosition(screen.width / 2, screen.height / 2);
        layer->addChild(picture);
    }
    // Without the picture (or the button's image) the button still stands, so the battle held by
    // the story pages can be released.
    auto confirm = ZUButton::button();
    confirm->setTag(kGuideConfirmTag);
    if (const std::string image = RES(kGuideConfirmImage); !image.empty()) confirm->setBackgroundImage(image);
    confirm->setContentSize({SX(90), SY(34)});
    confirm->setAnchorPoint({0.5, 0});
    // The button sits on the picture, or on the panel itself when there is no picture, and is
    // centred on whichever holds it.
    ZUNode& holder = picture ? static_cast<ZUNode&>(*picture) : *layer;
    confirm->setPosition(holder.getContentSize().width / 2, SY(10));
    // The larger ratio makes the touch area cover the screen's size in both directions. For a
    // button of 90 by 34 on a screen of 480 by 320 the ratios are 5.33 and 9.41; 9.41 gives about
    // 847 by 320, where 5.33 would reach only 181 in height. The content size must be set before
    // this.
    confirm->setTouchRectScale(std::max(screen.width / confirm->getContentSize().width,
                                        screen.height / confirm->getContentSize().height));
    confirm->luaSetSelectorOnClicked(on<&OpenAnimation::OnCheck>());
    holder.addChild(confirm);
    GuidePoint_createRightGuideNode(confirm);
}

void OpenAnimation::OnCheck() {
    auto battle = battleManager();
    if (!battle) return;
    clearFirstBattlePanel(*battle);
    // Ends the hold that the story pages placed on the battle.
    battle->setGoStatus(false);
}

void OpenAnimation::guideCtrl() {
    auto battle = battleManager();
    NodePtr attack = find(battle, kBattleAttackButton);
    // Without the attack button there is nothing to point at, so the hint's text is left unchanged
    // too.
    if (!attack) return;
    if (auto label = find<ZULabel>(battle, kGuideTipPath))
        label->setString(L("str0446"));
    battle->removeChildByTag(kAttackPointerTag);
    attack->removeChildByTag(kAttackPointerTag);  // a repeated hint keeps one pointer
    auto picture = NewImageNode(kAttackPointerImage);
    // By now the old pointers are gone, so a missing image leaves the button with no pointer at
    // all.
    if (!picture) return;
    auto pointer = ActionNode::newActionNode();
    pointer->setTag(kAttackPointerTag);
    pointer->addChild(picture);
    attack->addChild(pointer);
    pointer->moveToRetuen({SX(kPointerFrom.x), SY(kPointerFrom.y)}, {SX(kPointerTo.x), SY(kPointerTo.y)},
                          kPointerSwingSeconds);
}

// ---- globals

void OpenAnimation_showWnd() {
    if (auto* m = module()) m->creatDailogWnd(false);
}

void OpenAnimation_LeaveMap() {
    if (auto* m = module()) m->leaveMap();
}

void OpenAnimation_isFirstOpen() {
    const std::optional<std::string> path = documentFilePath(kFirstStartFile);
    if (!path) return;
    // A missing file means a first start and gets the marker. An existing file is rewritten only
    // if its first byte is 2 or 3; an empty one, or one with another first byte, is left as it is.
    if (!ZUFile::isFileExists(*path)) {
        FirstLoginVeiw_saveFile(kFirstStartMarker);
        return;
    }
    auto in = openSettingsFile(kFirstStartFile);
    if (!in || in->getSize() == 0) return;
    const uint8_t first = in->readByte();
    if (first == 2 || first == 3) FirstLoginVeiw_saveFile(kFirstStartMarker);
}

int OpenAnimation_CreatWnd() { return 1; }

void OpenAnimation_OverAni() {
    // The version gate sits here and not in OpenAnimation_LeaveMap, so a direct call to that
    // function plays the closing pages on any client version.
    if (CLIENT_VERSION() >= kOpeningPagesVersion) OpenAnimation_LeaveMap();
}

void OpenAnimation_UnlockKey(const std::optional<std::string>& value) {
    if (!value) return;
    if (NewBattleMessage* message = NewBattleMessage::getSingleton()) message->setLockSkill(*value);
}

void Guide_Ctrl() {
    if (auto* m = module()) m->guideCtrl();
}

void onMoveEnd() {}

void OpenAnimation1::showWnd() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kOpenAnimation1Tag);
    wnd->setContentSize({SX(420), SY(296)});
    auto button = ZUButton::button();
    button->setTag(1);
    button->setBackgroundImage(RES(kOpenAnimation1Image));
    wnd->addChild(button);
    // Goes up through the window navigation, unlike the story window, which is added straight to
    // the running scene.
    addWindowScreen(wnd);
}
