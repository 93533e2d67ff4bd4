/*
 * Shows a player's flowers in window 5905, sends flowers to that player and plays the animations
 * that follow. Requests leave through SendFlowersProcessor; replies come back to
 * processSendFlower, which reads a whole record and lets a new SendFlowersController draw it into
 * its panel. The module holds what outlives a reply: the processor, the window's screen and the
 * animation overlays. The summary has to be drawn before the kinds and the records, because it
 * sets the player id that decides between the hero's own view and another player's.
 */
#include "layer/relation/send_flowers.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/main_interface.h"
#include "host/kit/menu_list.h"
#include "host/kit/face_image.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/guide/guide.h"
#include "layer/honours/honours.h"
#include "layer/player/player.h"

// Registered under the processor's name, not the class's; loading by name has to use
// "SendFlowersProcessor".
LAYER_MODULE_NAMED(relation::SendFlowers, "SendFlowersProcessor");

namespace relation {

namespace {

// Tags are looked up one parent at a time, so the same small numbers recur at different levels: 1
// is the summary panel in the window, the portrait frame in that panel and the face in that frame.
constexpr int kSummaryTag = 1, kRecordsTag = 2, kKindsTag = 3;
constexpr int kOtherListTag = 21, kOwnListTag = 22, kRecordLinkTag = 23;
constexpr int kFaceTag = 1, kNameTag = 2, kTotalTag = 3, kSummaryTextTag = 4, kRankLinkTag = 5;
constexpr int kKindImageTag = 101, kKindTextTag = 102, kOverlayTag = 1;
constexpr double kKindWidth = 145, kKindHeight = 65, kGap = 5;
constexpr int kSentAniGroup = 1102, kSentAniIndex = 1116;
constexpr int k99Ani = 9001;
// Group times 10000 plus index, here 90019001: the form in which the frame rate and scale are
// asked, while the animation itself is fetched by group and index.
constexpr int k99EffectId = 9001 * 10000 + 9001;

SendFlowers* module() { return layerModule<SendFlowers>(); }

// Gives 0 while there is no hero.
uint32_t heroId() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getID() : 0;
}

void setRoundFrame(const NodePtr& panel) {
    if (auto drag = ZUTypeCast::castNodeToDragNode(panel)) {
        drag->setFrameType(ZUDragNode::EnumFrameTypeRound);
        drag->setFrameVisibled(true);
    }
}

// The caller sets anchor and position. The click handler captures nothing, so the button keeps no
// controller alive.
std::shared_ptr<ZUButton> newLinkButton(double fontSize) {
    auto b = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    b->setTitle(L("str5038"));
    b->setTitleColor(colorBlue());
    b->setTitleFontSize(F(fontSize));
    b->setContentSize({SX(70), SY(20)});
    b->luaSetSelectorOnClicked([](int) { SeeflowerRanking(); });
    return b;
}

// The rich-text colour prefix of a kind by its number of flowers.
const char* kindPrefix(uint16_t flowers) {
    switch (flowers) {
        case 1: return "*0";
        case 9: return "*4";
        case 99: return "*6";
        default: return "";
    }
}

}  // namespace

// ---- the module and the singleton

void SendFlowers::load() {
    LAYER_NAME_IN(MSG_FLOWER_OPEN_SENDFLOWER, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_FLOWER_SEND_FLOWER, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_FLOWER_OPEN_END, _MSG_FLOWER);
    LAYER_NAME_IN(MSG_FLOWER_SEND_SHOW_99, _MSG_FLOWER);
    if (Host* host = Host::current()) {
        host->registerEntry("luaSendFlowersTo", [] {
            LuaReCall* rc = LuaReCall::getSingleton();
            // Takes the id from the LuaReCall singleton and not from an argument; without one the
            // id is 0.
            luaSendFlowersTo(rc ? rc->getuID() : 0);
        });
        host->registerEntry("LookSelfFlowersInfo", [] { LookSelfFlowersInfo(); });
        host->registerEntry("showSendFlowSuccessAnimation", [] { showSendFlowSuccessAnimation(); });
    }
}

SendFlowersProcessor* SendFlowers::processor() {
    // Making the processor and registering the receiver happen together and once, on the first
    // call. Until something asks for the processor, flower replies do not reach processSendFlower.
    if (!m_processor) {
        m_processor = std::make_unique<SendFlowersProcessor>();
        if (auto* centre = ZUMessageCenter::getSingleton())
            centre->luaRegistCommand(on<&SendFlowers::processSendFlower>(), _MSG_FLOWER);
    }
    return m_processor.get();
}

// The end of the animation also closes window 5905, so a successful sending takes the player out
// of the flower screen.
void SendFlowers::sentAnimationEnded() {
    m_sentAni.close();
    m_screen.close();
}

// Both copies of the bouquet report here, and the first one to finish closes both.
void SendFlowers::bouquetAnimationEnded() {
    for (Overlay& half : m_bouquetAni) half.close();
}

// Does not touch the busy indicator, unlike receiveClosingWait: the requests of this module go out
// without raising it.
void SendFlowers::processSendFlower() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t action = readSubAction(*s);
    if (s->isShort()) return;
    // Needs no null check, since the receiver is registered only after m_processor has been made.
    SendFlowersProcessor* p = m_processor.get();
    switch (action) {
        case MSG_FLOWER_SEND_GET_MAX:
        case MSG_FLOWER_SEND_CONDITION:
        case MSG_FLOWER_SEND_RECORD:
        case MSG_FLOWER_OPEN_END: {
            // The whole record first: a cut reply opens and changes nothing.
            std::optional<stFlowerSum> sum;
            std::optional<stFlowerCondition> cond;
            std::optional<stSendFlowerList> page;
            // One of the three at most is filled. For MSG_FLOWER_OPEN_END none is, and the last
            // branch below calls refreshRecord with null.
            if (action == MSG_FLOWER_SEND_GET_MAX) sum = stFlowerSum::initWithStream(*s);
            else if (action == MSG_FLOWER_SEND_CONDITION) cond = stFlowerCondition::initWithStream(*s);
            else if (action == MSG_FLOWER_SEND_RECORD) page = stSendFlowerList::initWithStream(*s);
            if (s->isShort()) return;
            // Marks the rows as finished, so the first page of the next transfer replaces them.
            // The refreshRecord(nullptr) that follows returns before it looks at the flag, which
            // therefore survives until that page.
            if (action == MSG_FLOWER_OPEN_END) p->setSendTimeFlag(true);
            // Each reply gets its own controller. The one that opens the window is held by its
            // close hook; the others live on only through the click handlers they leave on buttons
            // and rows.
            auto filler = std::make_shared<SendFlowersController>();
            if (!filler->init()) return;
            if (sum) filler->refreshGetMax(*sum);
            else if (cond) filler->refreshCondition(*cond);
            else filler->refreshRecord(page ? &*page : nullptr);
            break;
        }
        case MSG_FLOWER_SEND_FLOWER: p->showSendFlowSucAni(); break;
        case MSG_FLOWER_SEND_SHOW_99: p->show99FlowAni(); break;
        default: subActionNotHandled(); break;
    }
}

// ---- the filler

// Window 5905 from its layout, its close hook the filler's that built it.
std::shared_ptr<ZUWindow> SendFlowersController::newWindow(const std::shared_ptr<SendFlowersController>& builder) {
    auto wnd = ZUFunction::getUiById(kSendFlowerWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kSendFlowerWndTag);
    wnd->setBackgroundColor(colorWindowRedBG());
    // The title picture is set only when its resource resolves to a path; otherwise the window
    // keeps the title of its layout.
    if (!RES("img/titile55.png").empty()) wnd->setTitleWithImage("img/titile55.png");
    // The shared pointer in the hook keeps the builder alive as long as the window has the hook.
    wnd->luaSetSelectorOnClose([builder] { builder->releaseControl(); });
    return wnd;
}

// Asks the module's screen, so the controllers of later replies find the window that an earlier
// one opened.
std::shared_ptr<ZUWindow> SendFlowersController::window() const {
    SendFlowers* m = module();
    return m ? m->m_screen.window() : nullptr;
}

// Compares with the id that refreshGetMax stored last. Drawing kinds or records before the summary
// would lay them out for the player shown before.
bool SendFlowersController::isOwnView() const {
    SendFlowersProcessor* p = SendFlowersProcessor::getSingleton();
    return p && p->getPlayerId() == heroId();
}

// Returns true when there is a window to draw into, newly opened or already standing. It uses
// shared_from_this(), so the controller must already be owned by a shared_ptr.
bool SendFlowersController::init() {
    SendFlowers* m = module();
    if (!m) return false;
    if (m->m_screen.isOpen()) return window() != nullptr;  // the open window takes this reply too
    if (!m->m_screen.open<&SendFlowersController::newWindow>(Screen::How::Push, shared_from_this())) return false;
    // Weak, so that the event hook does not keep this controller alive by itself; an event after
    // its end is ignored.
    std::weak_ptr<SendFlowersController> self = weak_from_this();
    if (ControllerPtr ctrl = m->m_screen.controller())
        ctrl->luaSetSelectorOnEvent([self](int tag, int event) {
            if (auto me = self.lock()) me->ctrlEvent(tag, event);
        });
    return true;
}

void SendFlowersController::ctrlEvent(int, int event) {
    // Waits for the end of the push, so the guide step starts on a window that has arrived.
    if (event == LuaControllerEventPushEnded) showGuideStep(GUIDE_TYPE_FLOWER, -1);
}

// Clears the data of the controller that built the window. Controllers of later replies keep their
// own copies until their handlers go.
void SendFlowersController::releaseControl() {
    getMaxInfo.reset();
    flowerCond.reset();
    flowerList.reset();
    m_selectPlayerId = 0;
    m_selectPlayerName.clear();
}

void SendFlowersController::refreshGetMax(const stFlowerSum& sum) {
    auto wnd = window();
    NodePtr panel = find(wnd, kSummaryTag);
    if (!panel) return;
    setRoundFrame(panel);
    getMaxInfo = sum;
    // Must come before isOwnView(), which compares this very id with the hero's.
    if (SendFlowersProcessor* p = SendFlowersProcessor::getSingleton()) p->setPlayerId(sum.idPlayer);
    const bool own = isOwnView();
    // A further summary is drawn into the same panel, so the old parts go first or they would lie
    // under the new ones. The ranking link belongs to the layout and is updated in place instead.
    for (int tag : {kFaceTag, kNameTag, kTotalTag, kSummaryTextTag}) panel->removeChildByTag(tag);
    const double width = panel->getContentSize().width;
    // Top to bottom, centred, 5 design units apart.
    double y = panel->getContentSize().height - SY(5);
    if (auto frame = addImageAt(*panel, "img/new00002.png", kFaceTag, {0, 0}, {50, 50})) {
        frame->setAnchorPoint({0.5, 1});
        frame->setPosition(width / 2, y);
        if (auto face = getFaceImg(sum.nFacePhoto)) {
            face->setAnchorPoint({0.5, 0.5});
            face->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(face, 0, kFaceTag);
        }
        y -= frame->getContentSize().height + SY(5);
    }
    auto name = addLabel(*panel, sum.szName, 12, 0, 0, std::nullopt, kNameTag);
    name->setAnchorPoint({0.5, 1});
    name->setPosition(width / 2, y);
    y -= SY(15) + SY(5);
    auto total = ZUNode::node();
    total->setContentSize({width, SY(20)});
    total->setAnchorPoint({0.5, 1});
    total->setPosition(width / 2, y);
    addLabel(*total, L("str5030"), 12, 30, 10, std::nullopt, 1);
    addImageAt(*total, "img/img5059.png", 2, {60, 0}, {20, 20});
    addLabel(*total, std::to_string(sum.nFlowerSum), 12, 100, 10, colorOrange(), 3);
    panel->addChild(total, 0, kTotalTag);
    y -= SY(20) + SY(5);
    auto text = getItemTextNode(formatTextKey("str5031", sum.szPlayerSendMax, sum.nSendMaxNum, sum.szPlayerGetMax, sum.nGetMaxNum), 0);
    text->setAnchorPoint({0.5, 1});
    text->setPosition(width / 2, y);
    panel->addChild(text, 0, kSummaryTextTag);
    if (auto link = find<ZUButton>(panel, kRankLinkTag)) {
        // This link serves the own view; for another player setupRecordPanel puts one above the
        // records.
        link->setIsVisible(own);
        if (own) {
            link->setTitle(L("str5038"));
            link->setTitleColor(colorBlue());
            link->luaSetSelectorOnClicked([](int) { SeeflowerRanking(); });
        }
    }
    // The own view has no kinds: the summary sits lower, in their room.
    if (auto kinds = find(wnd, kKindsTag)) {
        const ZUPoint at = panel->getPosition();
        // Computed from the kinds panel and not from the summary's own height on screen, so
        // repeated replies give the same place. With the kinds at 100 and 80 high and a summary
        // 160 high, y becomes 100 + 80 - 160 + 45 = 65, before scaling of the 45.
        panel->setPosition(at.x, own ? kinds->getPosition().y + kinds->getContentSize().height - panel->getContentSize().height + SY(45)
                                     : at.y);
    }
}

void SendFlowersController::refreshCondition(const stFlowerCondition& cond) {
    if (isOwnView()) return;
    auto wnd = window();
    NodePtr panel = find(wnd, kKindsTag);
    if (!panel) return;
    flowerCond = cond;
    std::weak_ptr<SendFlowersController> self = weak_from_this();
    auto keep = shared_from_this();
    for (size_t i = 0; i < cond.stFlowerTypes.size(); ++i) {
        const stFlowerType& kind = cond.stFlowerTypes[i];
        const int tag = static_cast<int>(i + 1);
        NodePtr node = find(panel, tag);
        // A panel from an earlier reply is used again; only its handler, picture and text are
        // renewed below.
        if (!node) {
            auto made = newPanel(tag, kKindWidth, kKindHeight, ZUDragNode::EnumFrameTypeRound);
            made->setAnchorPoint({0, 0.5});
            // The left edges come to 5, 155 and 305 design units for the first three kinds.
            made->setPosition(SX(kGap + (kKindWidth + kGap) * static_cast<double>(i)), panel->getContentSize().height / 2);
            auto button = newTouchArea(kKindWidth, kKindHeight, tag, {});
            made->addChild(button, 0, tag);
            panel->addChild(made, 0, tag);
            node = made;
        }
        // Set on each reply because a kind may open or close in between; the empty handler takes
        // away an earlier one. The strong pointer keeps this controller alive for the click after
        // processSendFlower has let it go.
        if (auto button = find<ZUButton>(node, tag))
            button->luaSetSelectorOnClicked(kind.ucOpenType == 1 ? ClickHandler([keep](int t) { keep->onClickSendFlowerBtn(t); })
                                                                 : ClickHandler());
        node->removeChildByTag(kKindImageTag);
        // The picture number follows the position in the reply, not the number of flowers: img5060
        // for the first kind, img5061 for the second.
        if (auto image = addImageAt(*node, "img/img" + std::to_string(5059 + i + 1) + ".png", kKindImageTag, {5, 7}, {50, 50})) {
            // The dark cover is for type 0 alone, while only type 1 is clickable; another value
            // would get neither.
            if (kind.ucOpenType == 0) {
                auto overlay = ZUNode::node();
                overlay->setContentSize(image->getContentSize());
                overlay->setBackgroundColor(getColorBlackTransparent());
                image->addChild(overlay, 1, kOverlayTag);
            }
        }
        node->removeChildByTag(kKindTextTag);
        // For 9 flowers named Rose with award Gift and condition VIP the text is
        // "*4Rose_*0Gift_*5VIP".
        auto text = getItemTextNode(std::string(kindPrefix(kind.usFlowerNum)) + kind.szFlower + "_*0" + kind.szAward + "_*5" +
                                        kind.szCondition,
                                    0);
        text->setPosition(SX(60), SY(5));
        node->addChild(text, 1, kKindTextTag);
    }
}

void SendFlowersController::setupRecordPanel() {
    auto wnd = window();
    NodePtr panel = find(wnd, kRecordsTag);
    if (!panel) return;
    setRoundFrame(panel);
    const bool own = isOwnView();
    NodePtr other = find(panel, kOtherListTag), mine = find(panel, kOwnListTag);
    if (other) other->setIsVisible(!own);
    if (mine) mine->setIsVisible(own);
    // Runs for each record reply, so the old link is removed before another is added.
    panel->removeChildByTag(kRecordLinkTag);
    if (own) {
        // Taller, down into the kinds' room.
        if (NodePtr kinds = find(wnd, kKindsTag)) {
            const double bottom = kinds->getPosition().y;
            // The top edge is taken before the panel moves. At 100 with height 200 the top is 300;
            // over kinds at 10 the panel becomes 290 high, and a second run finds 10 + 290 = 300
            // again.
            const double top = panel->getPosition().y + panel->getContentSize().height;
            panel->setPosition(panel->getPosition().x, bottom);
            panel->setContentSize({panel->getContentSize().width, top - bottom});
        }
    } else {
        auto link = newLinkButton(12);
        link->setAnchorPoint({0.5, 0});
        link->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height);
        panel->addChild(link, 1, kRecordLinkTag);
    }
}

// Null means that the transfer has ended, not that a page is empty. A page adds its rows to those
// already there unless the flag asks for a fresh start.
void SendFlowersController::refreshRecord(const stSendFlowerList* s) {
    setupRecordPanel();
    auto wnd = window();
    NodePtr panel = find(wnd, kRecordsTag);
    if (!panel) return;
    const bool own = isOwnView();
    auto list = find<ZUListBox>(panel, own ? kOwnListTag : kOtherListTag);
    if (!list) return;
    SendFlowersProcessor* p = SendFlowersProcessor::getSingleton();
    if (!s) {
        // Rows on show mean that records did arrive. The notice is itself a row, so another end
        // message adds neither a second notice nor a second question.
        if (list->itemCount() > 0) return;
        auto row = ZUNode::node();
        row->setContentSize({list->getContentSize().width, SY(30)});
        auto notice = addLabel(*row, L("str5036"), 12, 0, 0, colorLightYellow());
        notice->setAnchorPoint({0.5, 0.5});
        notice->setPosition(row->getContentSize().width / 2, row->getContentSize().height / 2);
        list->addItem(row);
        if (own) {
            auto keep = shared_from_this();
            luashowConfirmationWindow(L("str5114"), WIN_YES_NO, [keep](int button) { keep->onClickConfirmationWindow(button); });
        }
        return;
    }
    // The first page after an end message clears the old rows, the notice among them; dropping the
    // flag lets the pages after it add to the list.
    if (p && p->getSendTimeFlag()) {
        list->removeAllItems();
        p->setSendTimeFlag(false);
    }
    // Holds this reply's page only. The rows made below capture this same controller, so a clicked
    // name is looked up in the page it came from.
    flowerList = *s;
    auto keep = shared_from_this();
    for (const stSendFlower& r : flowerList->stSendFlowers) {
        auto row = ZUNode::node();
        // The tag carries the player id to onClickPlayerName, which casts it back: 3000000000
        // becomes -1294967296 here and 3000000000 again there.
        const int id = static_cast<int>(r.idPlayer);
        auto portrait = addImageAt(*row, "img/img5043.png", 1, {0, 0}, {30, 30});
        const double high = (portrait ? portrait->getContentSize().height : SY(30)) + SY(5);
        row->setContentSize({list->getContentSize().width, high});
        auto words = newPanel(2, 200, 30, ZUDragNode::EnumFrameTypeRound);
        words->setPosition(SX(35), 0);
        auto name = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        name->setTitle("[" + r.szName + "]");
        name->setTitleColor(colorLightYellow());
        name->setTitleFontSize(F(12));
        name->setContentSize({SX(60), SY(20)});
        name->setPosition(SX(5), SY(5));
        name->luaSetSelectorOnClicked([keep](int tag) { keep->onClickPlayerName(tag); });
        words->addChild(name, 0, id);
        auto said = getItemTextNode(":" + r.szWords, 0);
        said->setPosition(SX(70), SY(5));
        words->addChild(said, 0, 3);
        row->addChild(words, 0, 2);
        addLabel(*row, r.szTime, 10, 270, 15, colorLightYellow(), 3);
        row->setTag(id);
        list->addItem(row);
    }
}

void SendFlowersController::onClickSendFlowerBtn(int tag) {
    SendFlowersProcessor* p = SendFlowersProcessor::getSingleton();
    if (!p) return;
    // The tag is the kind's place in the reply, so 1, 9 and 99 hold as long as the server lists
    // the kinds in that order; each tag after 2 sends 99.
    const uint32_t flowers = tag == 1 ? 1 : tag == 2 ? 9 : 99;
    p->SendFlowerTo(p->getPlayerId(), flowers);
}

void SendFlowersController::onClickPlayerName(int tag) {
    m_selectPlayerId = static_cast<uint32_t>(tag);
    // Cleared first, so an id missing from the page leaves an empty name and not the one clicked
    // before.
    m_selectPlayerName.clear();
    if (flowerList)
        for (const stSendFlower& r : flowerList->stSendFlowers)
            if (r.idPlayer == m_selectPlayerId) {
                m_selectPlayerName = r.szName;
                break;
            }
    auto keep = shared_from_this();
    menuList(m_selectPlayerName, 2, L("str5037"), [keep](int index) { keep->menuCallBack(index); });
}

// The cases follow the order of the entries in str5037, so a change to that text needs the same
// change here.
void SendFlowersController::menuCallBack(int index) {
    switch (index) {
        case 0: gTalkTo(m_selectPlayerName); break;
        case 1: luaLookPlayerInfo(m_selectPlayerId, ""); break;
        case 2: openSendMailWnd(m_selectPlayerName); break;
        case 3:
            // Closing the window inside this call can clear m_selectPlayerId; the request still
            // has the right id, which was passed by value.
            if (SendFlowersProcessor* p = SendFlowersProcessor::getSingleton()) p->SendOpenFlowerMsg(m_selectPlayerId);
            break;
        default: break;
    }
}

void SendFlowersController::onClickRankingList(int) { SeeflowerRanking(); }

void SendFlowersController::onClickConfirmationWindow(int button) {
    // Any button but 1 leaves the flower window open.
    if (button != 1) return;
    if (SendFlowers* m = module()) m->m_screen.close();
    showFriendWnd();
}

}  // namespace relation

// ---- the singleton's face

SendFlowersProcessor* SendFlowersProcessor::getSingleton() {
    relation::SendFlowers* m = relation::module();
    return m ? m->processor() : nullptr;
}

void SendFlowersProcessor::SendOpenFlowerMsg(uint32_t id) {
    // Closed before asking, so the answer opens a new window from the layout; panels moved or
    // stretched for the own view do not carry over to another player.
    if (relation::SendFlowers* m = relation::module()) m->m_screen.close();
    Request(_MSG_FLOWER, relation::MSG_FLOWER_OPEN_SENDFLOWER).u32(id).send(false);
}

void SendFlowersProcessor::SendFlowerTo(uint32_t id, uint32_t flowerNum) {
    Request(_MSG_FLOWER, relation::MSG_FLOWER_SEND_FLOWER).u8(0).u32(id).u32(flowerNum).send(false);
}

void SendFlowersProcessor::showSendFlowSucAni() {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    auto ani = looks ? looks->getAnimationByIndex(relation::kSentAniGroup, relation::kSentAniIndex) : nullptr;
    // Nothing is closed when the animation is missing, and the window stays too, since
    // sentAnimationEnded is what closes it.
    if (!ani) return;
    relation::SendFlowers* m = relation::module();
    if (!m) return;
    ani->luaSetSelectorOnComplete(on<&relation::SendFlowers::sentAnimationEnded>());
    ani->setAutoremoveOnComplete(true);
    ani->setAnchorPoint({0.5, 0.5});
    ani->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    // An animation still running from an earlier sending gives way to the new one.
    m->m_sentAni.close();
    m->m_sentAni.open(ani, Max_Int);
}

void SendFlowersProcessor::show99FlowAni() {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    relation::SendFlowers* m = relation::module();
    if (!looks || !m) return;
    const double fps = looks->getEffectFPS(relation::k99EffectId);
    const ZUPoint places[] = {{getScreenWidth() / 2.0, getScreenHeight() / 2.0}, {getScreenWidth() / 2.0, 0}};
    std::shared_ptr<ZUAnimationNode> nodes[2];
    for (auto& n : nodes) {
        n = looks->getAnimationWithFPS(relation::k99Ani, relation::k99Ani, fps);
        // Both copies are fetched before either is shown, so a missing one leaves the overlays as
        // they were and never shows half the effect.
        if (!n) return;
    }
    for (int i = 0; i < 2; ++i) {
        auto& n = nodes[i];
        n->luaSetSelectorOnComplete(on<&relation::SendFlowers::bouquetAnimationEnded>());
        n->setAutoremoveOnComplete(true);
        n->setAnchorPoint({0.5, 0.5});
        n->setPosition(places[i].x, places[i].y);
        if (looks->isNeedScale(relation::k99EffectId)) {
            const auto [sx, sy] = looks->getEffectScaleValue(relation::k99EffectId);
            n->setScaleX(sx);
            n->setScaleY(sy);
        }
        m->m_bouquetAni[i].close();
        m->m_bouquetAni[i].open(n, Max_Int);
    }
}

void luaSendFlowersTo(uint32_t sendToId) {
    if (SendFlowersProcessor* p = SendFlowersProcessor::getSingleton()) p->SendOpenFlowerMsg(sendToId);
}

void LookSelfFlowersInfo() {
    // With the hero's own id the summary comes back for the hero, and isOwnView() then chooses the
    // layout without kinds.
    if (SendFlowersProcessor* p = SendFlowersProcessor::getSingleton()) p->SendOpenFlowerMsg(relation::heroId());
}

void showSendFlowSuccessAnimation() {
    if (SendFlowersProcessor* p = SendFlowersProcessor::getSingleton()) p->showSendFlowSucAni();
}
