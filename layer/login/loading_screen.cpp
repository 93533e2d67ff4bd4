/*
 * Shows a page with a moving bar while a map loads and decides when it may go. A _MSG_STAGEHELP
 * reply is only stored; open() later builds a help card or a classic page from it and starts a
 * repeating timer. Each tick of updateTime moves the bar, until the map is marked as loaded and
 * the minimum time is over; then it calls remove_LoadingScreen. The order matters: the reply has
 * to come before open(), which shows nothing without a portrait id, and the loaded mark after it.
 */
#include "layer/login/loading_screen.h"

#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"
#include "layer/login/screen_parts.h"

#include <algorithm>
#include <string>

LAYER_MODULE(LoadingScreen);

namespace {

constexpr const char* kBackgroundImage = "img/new00424.pn";
constexpr const char* kBarFrameImage = "img/new00422.png";
constexpr const char* kBarImage = "img/new00423.png";
constexpr const char* kPlotFrameImage = "kernal/Tip.png";
constexpr const char* kPlotFrameDescription = "kernal/Tip.ini";
constexpr const char* kPlotInnerFrameImage = "kernal/Tip3.png";
constexpr const char* kPlotInnerFrameDescription = "kernal/Tip3.ini";
constexpr const char* kDividerImage = "kernal/gay-mid.png";

// In design units; SX and SY convert these values before they reach a node.
constexpr ZUSize kPanelSize{360, 240};
constexpr double kBarCentreHeight = 11;
constexpr double kClassicBarLeft = 48;
constexpr double kCardBarLeft = 8;
// The frame is centred and widens to both sides when stretched, while the bar grows rightwards
// from its left end. Each stretch therefore needs its own left end, 48 for 1 and 8 for 1.3, and
// the two must change together.
constexpr double kCardBarStretch = 1.3;
constexpr double kLogoHeight = 170;

// Portraits 1,000,000 to 9,999,999 are plot portraits, shown in framed panels.
constexpr uint32_t kPlotPortraitFirst = 1000000;
constexpr uint32_t kPlotPortraitLast = 9999999;

// Where a classic portrait stands in the centre panel (its lower left corner, design units).
constexpr uint32_t kLowPortraits[] = {5002, 5003, 5005, 5007, 5008, 5009, 5011, 5012,
                                      5014, 5016, 5018, 5019, 5020, 5021, 5033, 5034};
constexpr ZUPoint kLowPortraitPlace{47, 23};
constexpr uint32_t kTallPortrait = 5000;
constexpr ZUPoint kTallPortraitPlace{64, 36};
constexpr ZUPoint kPortraitPlace{64, 30};

// The help card's look.
constexpr TagPath kPlotTextFrame{kPlotFrameTag, kPlotTextFrameTag};  // below the centre panel
constexpr int kHelpShowTextOnly = 2;  // show_type of a card without a picture
constexpr int kHelpCardSubtitleNumber = 60;

// May give null, so the entry points at the end of the file test it.
LoadingScreen* module() { return layerModule<LoadingScreen>(); }

// Both ends belong to the range: 1000000 and 9999999 are plot portraits, 999999 is not.
bool isPlotPortrait(uint32_t id) { return id >= kPlotPortraitFirst && id <= kPlotPortraitLast; }

// For example, 5003 is in the list and stands at {47, 23}, 5000 has its own place at {64, 36}, and
// 5001 falls through to {64, 30}.
ZUPoint classicPortraitPlace(uint32_t id) {
    if (std::find(std::begin(kLowPortraits), std::end(kLowPortraits), id) != std::end(kLowPortraits))
        return kLowPortraitPlace;
    return id == kTallPortrait ? kTallPortraitPlace : kPortraitPlace;
}

// The title logo: the first path of the edition's list that resolves.
std::shared_ptr<ZUImage> newTitleLogo() {
    std::vector<const char*> paths;
    // The app name is tested before the version, so an edition with IOS in its name gets its own
    // two paths at any version. For the others, clients above 328 have a single path and no
    // fallback.
    if (getAppName().find("IOS") != std::string::npos)
        paths = {"common/../img2073.pn", "img/img2073.pn"};
    else if (CLIENT_VERSION() > 328)
        paths = {"imgBK/img2073.pn"};
    else
        paths = {"imgBK/img2073.pn", "img/img2073.pn"};
    for (const char* p : paths)
        if (auto logo = NewImageNode(p)) return logo;
    // With no logo found, addTitleLogo leaves it out and the page is built without it.
    return nullptr;
}

void addTitleLogo(ZUNode& panel) {
    auto logo = newTitleLogo();
    if (!logo) return;
    logo->setAnchorPoint(ANCHOR_CENTER);
    logo->setPosition(panel.getContentSize().width / 2, SY(kLogoHeight));
    panel.addChild(logo);
}

// The bar's frame and the bar itself, `stretch` times as wide, the bar's left end at `barLeft`.
void addProgressBar(ZUNode& panel, double barLeft, double stretch) {
    // Frame and bar are loaded independently, so a missing image costs only its own node.
    if (auto frame = NewImageNode(kBarFrameImage)) {
        frame->setContentSize({SX(kBarFullLength), SY(kBarHeight)});
        frame->setScaleX(stretch);
        frame->setAnchorPoint(ANCHOR_CENTER);
        frame->setPosition(panel.getContentSize().width / 2, SY(kBarCentreHeight));
        panel.addChild(frame);
    }
    if (auto bar = NewImageNode(kBarImage)) {
        // refreshProgress finds the bar by this tag; without it the bar would stay at its starting
        // length.
        bar->setTag(kLoadingBarTag);
        bar->setScaleX(stretch);
        // Anchored at its left end, so that a wider rectangle extends the bar to the right and its
        // start stays put.
        bar->setAnchorPoint({0, 0.5});
        bar->setPosition(SX(barLeft), SY(kBarCentreHeight));
        bar->setRealRect({{0, 0}, {SX(kBarStartLength), SY(kBarHeight)}});
        panel.addChild(bar);
    }
}

std::shared_ptr<ZUDragNode> newFramedPanel(int tag, double w, double h, const char* image, const char* description) {
    auto panel = newPanel(tag, w, h, ZUDragNode::EnumFrameTypeNone);
    setFrameFromFiles(*panel, image, description);
    return panel;
}

void onLoadingScreenClose() {
    if (ChatProcessor* chat = ChatProcessor::getSingleton()) chat->starShowMessage();
}

}  // namespace

// Opening, refreshing and removing all use this lookup. If one of them chose its parent
// differently, it would miss the window the others work on.
ZUNode* loadingScreenParent() {
    ZUBaseScene* scene = getRunningScene();
    if (!scene) return nullptr;
    return CLIENT_VERSION() >= kLoadingOnSceneVersion ? scene->getSceneNode() : scene->getUINode();
}

void LoadingScreen::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&LoadingScreen::recStageHelpMsg>(), _MSG_STAGEHELP);
}

void LoadingScreen::recStageHelpMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // The whole reply first: one cut short (an empty one too) changes nothing.
    const uint32_t action = readSubAction(*s);
    // The reads follow the message's order: action, text in the full form, portrait id, name, and
    // help id in the full form. Moving one of them would shift the fields after it.
    const bool full = action == kStageHelpFullAction;
    ZUStringPtr text = full ? s->readString() : nullptr;
    const uint32_t photo = s->readInt();
    // The short form may end before the name: no name then.
    std::optional<std::string> name;
    readAbsentText(*s, name);
    const int32_t helpId = full ? s->readSignedInt() : 0;
    if (s->isShort()) return;
    // A short-form reply replaces the name and the portrait but keeps the help text and help id of
    // an earlier full one. In the full form the reset comes first, so a reply without text also
    // removes the old text.
    if (full) {
        m_helpDetailStr.reset();
        if (text) m_helpDetailStr = text->getData();
    }
    m_Name = std::move(name);
    m_Photoid = photo;
    if (full) m_nHelpId = helpId;
}

void LoadingScreen::open() {
    // The fight-power effect waits for the teardown, also when no screen opens.
    BattleStrengthen::setFightEffectShowEnable(false);
    // This tests whether an id is stored, not its value: a stored 0 passes.
    if (!m_Photoid) return;
    ZUNode* scene = runningSceneNode();
    ZUNode* parent = loadingScreenParent();
    if (!scene || !parent) return;
    scene->removeChildByTag(kStoryWindowTag);
    // A second open() returns here, before the bar length, the loaded mark and the timer are
    // touched, so the load in progress is not restarted. The story window has been removed by then
    // in either case.
    if (parent->getChildByTag(kLoadingScreenTag)) return;

    m_percentValue = kBarStartLength;
    // This screen waits for its own map, whatever an earlier load left behind.
    m_isMapLoadOk = false;

    const ZUSize screen = SCREEN_SIZE();
    auto wnd = FrameWindow::frameWnd();
    wnd->setTag(kLoadingScreenTag);
    wnd->setContentSize(screen);
    wnd->setFrameVisibled(false);
    wnd->setCloseBtnVisible(false);
    wnd->setOutSpaceClickClose(false);
    wnd->luaSetReturnSelector(onLoadingScreenClose);
    // Empties the frame window, so this must come before the background and the panel are added.
    wnd->removeAllChildrenWithCleanup();
    // The largest order value puts the window in front of its siblings.
    parent->addChild(wnd, Max_Int, kLoadingScreenTag);

    if (auto background = NewImageNode(kBackgroundImage)) {
        stretchToFill(*background, screen);
        wnd->addChild(background);
    }
    auto panel = ZUNode::node();
    panel->setTag(kLoadingPanelTag);
    panel->setContentSize({SX(kPanelSize.width), SY(kPanelSize.height)});
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(screen.width / 2, screen.height / 2);
    wnd->addChild(panel);

    // clearState() leaves the help id alone. After one full reply with an id above 0, a later load
    // that gets only a short-form reply therefore still shows the card.
    if (CLIENT_VERSION() >= kHelpCardVersion && m_nHelpId > 0)
        buildHelpCard(*panel);
    else
        buildClassicPage(*panel);
}

void LoadingScreen::buildClassicPage(ZUNode& panel) {
    const uint32_t id = m_Photoid.value_or(0);
    // Stays empty when the image does not resolve; the classic layout then has nothing to place
    // the help text beside.
    NodePtr portrait;
    if (isPlotPortrait(id)) {
        auto frame = newFramedPanel(kPlotFrameTag, 345, 170, kPlotFrameImage, kPlotFrameDescription);
        frame->setAnchorPoint(ANCHOR_CENTER);
        frame->setPosition(panel.getContentSize().width / 2, panel.getContentSize().height / 2 + SY(37));
        panel.addChild(frame);
        auto left = newFramedPanel(kPlotPortraitFrameTag, 130, 150, kPlotInnerFrameImage, kPlotInnerFrameDescription);
        left->setAnchorPoint({0, 0.5});
        left->setPosition(SX(5), frame->getContentSize().height / 2);
        frame->addChild(left);
        auto right = newFramedPanel(kPlotTextFrameTag, 200, 150, kPlotInnerFrameImage, kPlotInnerFrameDescription);
        right->setAnchorPoint({1, 0.5});
        right->setPosition(frame->getContentSize().width - SX(5), frame->getContentSize().height / 2);
        frame->addChild(right);
        // Only plot portraits show the name; the classic branch below does not use it.
        if (m_Name) {
            auto name = newLabel(*m_Name, 15);
            name->setColor(color_orange);
            name->setAnchorPoint({0.5, 1});
            name->setPosition(right->getContentSize().width / 2, right->getContentSize().height - SY(5));
            right->addChild(name);
        }
        if (auto image = NewImageNode("PlotPhoto/" + std::to_string(id) + ".pn")) {
            image->setAnchorPoint({0.5, 0});
            image->setPosition(left->getContentSize().width / 2, SY(8));
            left->addChild(image);
            portrait = image;
        }
    } else {
        if (auto image = NewImageNode("MainInterfaceImg/" + std::to_string(id) + ".pn")) {
            const ZUPoint place = classicPortraitPlace(id);
            image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            image->setPosition(SX(place.x), SY(place.y));
            panel.addChild(image);
            portrait = image;
        }
        addTitleLogo(panel);
    }
    addProgressBar(panel, kClassicBarLeft, 1);
    startTimer();
    // Comes after the layout because it searches the panel for the plot text frame and reads the
    // portrait's position and size.
    refreshHelpInfoDetail(panel, portrait);
}

// Adds the help text in the plot text frame if there is one, otherwise straight on the panel. It
// does nothing without a stored text, or when a box with its tag is already there, so repeated
// calls do not stack boxes.
void LoadingScreen::refreshHelpInfoDetail(ZUNode& panel, const NodePtr& portrait) {
    if (!m_helpDetailStr) return;
    const bool plot = isPlotPortrait(m_Photoid.value_or(0));
    NodePtr holder = plot ? find(&panel, kPlotTextFrame) : nullptr;
    ZUNode& parent = holder ? *holder : panel;
    if (find(&parent, kLoadingHelpTextTag)) return;

    std::shared_ptr<ZUTextBox> box;
    if (holder) {
        box = ZUTextBox::boxWithWidthHeight(SX(170), SY(105));
        box->setPosition(SX(15), holder->getContentSize().height - SY(25));  // below the name
    } else {
        box = ZUTextBox::boxWithWidthHeight(SX(200), SY(100));
        if (portrait) {
            const ZUPoint at = portrait->getPosition();
            const ZUSize size = portrait->getContentSize();
            // Relies on the classic portrait being anchored at its lower left corner. With x 64
            // and width 100 the box starts at 164 plus SX(5). Its top edge lies at three quarters
            // of the portrait's height, because the box is anchored at its upper left corner
            // below.
            box->setPosition(at.x + size.width + SX(5), at.y + size.height * 0.75);
        }
    }
    box->setTag(kLoadingHelpTextTag);
    box->setAnchorPoint(ANCHOR_LEFT_TOP);
    box->setText(L(*m_helpDetailStr));
    parent.addChild(box);
}

// Fills the card with default texts first and lets the help record replace them one by one, so a
// record without a title or subtitle keeps the default there. The text stored in m_helpDetailStr
// is not shown on this page.
void LoadingScreen::buildHelpCard(ZUNode& panel) {
    // the card itself
    auto card = newPanel(kHelpCardTag, 200, 58, ZUDragNode::EnumFrameTypeListNormal);
    auto pictureBox = newPanel(kHelpCardPictureTag, 40, 45, ZUDragNode::EnumFrameTypeListNormal);
    pictureBox->setAnchorPoint({0, 0.5});
    pictureBox->setPosition(SX(5), card->getContentSize().height / 2);
    card->addChild(pictureBox);
    // Shared by title, divider and text so that they line up to the right of the picture box.
    const double textLeft = SX(50);
    auto title = newLabel(L("strke000023"), 15);
    title->setTag(kHelpCardTitleTag);
    title->setAnchorPoint(ANCHOR_LEFT_TOP);
    title->setPosition(textLeft, card->getContentSize().height - SY(3));
    card->addChild(title);
    auto subtitle = newLabel(formatTextKey("strke000026", kHelpCardSubtitleNumber), 12);
    subtitle->setTag(kHelpCardSubtitleTag);
    subtitle->setAnchorPoint(ANCHOR_LEFT_TOP);
    subtitle->setPosition(card->getContentSize().width - SX(60), card->getContentSize().height - SY(5));
    card->addChild(subtitle);
    // Can be null, and is kept in a variable because the text-only layout below moves and widens
    // it.
    auto divider = NewImageNode(kDividerImage);
    if (divider) {
        divider->setTag(kHelpCardDividerTag);
        divider->setScaleX(0.4);
        divider->setScaleY(0.3);
        divider->setAnchorPoint({0, 0.5});
        divider->setPosition(textLeft, card->getContentSize().height - SY(22));
        card->addChild(divider);
    }

    const TableParser* tables = TableParser::getSingleton();
    const HelpRecord* record = tables ? tables->getHelp(m_nHelpId) : nullptr;

    card->setAnchorPoint({0.5, 0});
    card->setPosition(panel.getContentSize().width / 2, SY(30));
    panel.addChild(card);
    addTitleLogo(panel);

    // A help id the table does not know leaves the card with its own texts.
    if (record) {
        std::shared_ptr<ZUTextBox> text;
        if (record->show_type == kHelpShowTextOnly) {
            // The picture's room goes to the text: its box becomes 180 wide instead of 125 and
            // starts at 10 instead of 50, and the title and divider move left with it.
            card->removeChild(pictureBox);
            title->setPosition(SX(5), title->getPosition().y);
            text = ZUTextBox::boxWithWidthHeight(SX(180), SY(24));
            text->setPosition(SX(10), SY(28));
            if (divider) {
                divider->setPosition(0, divider->getPosition().y);
                divider->setScaleY(0.3);
                fitWidth(*divider, card->getContentSize().width);
            }
        } else {
            // The picture is chosen by the record's own photoid; on this page the portrait id from
            // the message only decides that a screen opens at all.
            if (auto picture = NewImageNode("MainInterfaceImg/" + std::to_string(record->photoid) + ".pn")) {
                picture->setScale(0.8);
                picture->setAnchorPoint(ANCHOR_CENTER);
                picture->setPosition(pictureBox->getContentSize().width / 2, pictureBox->getContentSize().height / 2);
                pictureBox->addChild(picture);
            }
            text = ZUTextBox::boxWithWidthHeight(SX(125), SY(24));
            text->setPosition(textLeft, SY(28));
        }
        text->setTag(kHelpCardTextTag);
        text->setAnchorPoint(ANCHOR_LEFT_TOP);
        text->setText(record->text.value_or(""));
        card->addChild(text);
        if (record->title) title->setString(*record->title);
        if (record->sub_title) subtitle->setString(*record->sub_title);
    }

    addProgressBar(panel, kCardBarLeft, kCardBarStretch);
    // Added after the bar and at the same height, so that the caption lies on top of it.
    auto caption = newLabel(L("strke000022"), 10);
    caption->setAnchorPoint(ANCHOR_CENTER);
    caption->setPosition(panel.getContentSize().width / 2, SY(kBarCentreHeight));
    panel.addChild(caption);
    startTimer();
}

// The elapsed time goes back to zero on each call, but a timer that is already running is kept
// rather than started again.
void LoadingScreen::startTimer() {
    m_currentTime = 0.0;
    if (m_update.running()) return;
    m_update.start(on<&LoadingScreen::updateTime>(), kLoadingTickSeconds);
}

void LoadingScreen::updateTime() {
    // An empty time means that no screen is waiting, as after clearState(), so a tick arriving
    // then does nothing.
    if (!m_currentTime) return;
    *m_currentTime += kLoadingTickSeconds;
    if (m_isMapLoadOk) {
        // The time counts from the opening, not from the loaded mark. A map that loads quickly
        // waits here for the rest of the minimum, while a slow one closes on the first tick after
        // it is marked.
        if (*m_currentTime >= kLoadingMinimumSeconds) {
            remove_LoadingScreen();
            return;
        }
    } else {
        // Can step past the full length; refreshProgress caps it, so a slow load rests at a full
        // bar.
        m_percentValue = m_percentValue.value_or(kBarStartLength) + kBarStepLength;
    }
    refreshProgress();
}

void LoadingScreen::refreshProgress() {
    ZUNode* parent = loadingScreenParent();
    NodePtr wnd = parent ? parent->getChildByTag(kLoadingScreenTag) : nullptr;
    NodePtr panel = find(wnd, kLoadingPanelTag);
    auto bar = find<ZUImage>(panel, kLoadingBarTag);
    // A bar whose image did not resolve only stops the drawing; updateTime still closes the screen
    // in time.
    if (!bar) return;
    m_percentValue = std::min(m_percentValue.value_or(kBarStartLength), kBarFullLength);
    bar->setRealRect({{0, 0}, {SX(*m_percentValue), SY(kBarHeight)}});
}

// Draws and closes nothing: the next tick shows the full bar or ends the screen. A mark set before
// open() is lost, because open() resets it when it builds a new window.
void LoadingScreen::markLoadDone() {
    m_isMapLoadOk = true;
    m_percentValue = kBarFullLength;
}

// With the portrait id gone, open() shows no screen again until another reply has been stored.
void LoadingScreen::clearState() {
    m_percentValue.reset();
    m_currentTime.reset();
    m_helpDetailStr.reset();
    m_Photoid.reset();
    m_Name.reset();
    m_isMapLoadOk = false;
}

void open_LoadingScreen() {
    if (auto* m = module()) m->open();
}

// Leaves the window standing and only marks the load as done; the timer closes it.
void coloseWnd_LoadingScreen() {
    if (auto* m = module()) m->markLoadDone();
}
