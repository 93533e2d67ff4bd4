/*
 * Receives the replies about other players and sends the request to view one. A reply enters
 * through recPlayerSimpleInfo, which picks a path by sub-action: the small popup, the partner
 * frame, or a view outside this module. The popup keeps the record it shows in m_simplePlayerInfo,
 * and its buttons act on that record, so they do nothing once closing has cleared it. Its look
 * button leads back to sendLookPlayerInfoMsg, whose answer goes on to the full player view.
 */
#include "layer/player/look_other_player_info.h"

#include "host/kit/dialogs.h"
#include "layer/framework/dialogs.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/friend/friend.h"
#include "layer/player/check_mounts.h"
#include "layer/player/player.h"
#include "layer/player/view_play_info.h"
#include "layer/relation/relation.h"

#include <string>

LAYER_MODULE(LookOtherPlayerInfo);

namespace {

constexpr double kTopGap = 5;  // the popup's top edge below the top of the screen
constexpr double kButtonFontSize = 15;
constexpr double kNameFontSize = 12;
constexpr const char* kLevelSuffixKey = "str0266";
struct PopupButton {
    int tag;
    const char* key;
    ClickHandler press;
};
// One entry for each button of the popup: its tag in the layout, its text and its handler.
// popupWindow skips an entry whose tag the layout lacks.
const PopupButton kPopupButtons[] = {
    {kSimpleLookTag, "str0022", on<&LookOtherPlayerInfo::onClickLookInfo>()},
    {kSimpleFriendTag, "str0061", on<&LookOtherPlayerInfo::onClickAddFriend>()},
    {kSimpleFlowerTag, "str0128", on<&LookOtherPlayerInfo::onClickSendFlower>()},
    {kSimpleTalkTag, "str0053", on<&LookOtherPlayerInfo::onClickTalkTo>()},
};

// The partner information frame, design units.
constexpr double kDetailWidth = 260, kDetailHeight = 180, kFaceSize = 50, kTextGap = 6;

constexpr size_t kSimpleHeadBytes = 12;  // level, id and face come before the name
constexpr size_t kDetailHeadBytes = 4;   // the face comes before the texts

// The callers must allow for null.
LookOtherPlayerInfo* module() { return layerModule<LookOtherPlayerInfo>(); }

// Reads a reply of the more views whole; a cut one (or one whose lists hold fewer records than
// they announce) is dropped, and the busy indicator its request showed goes down all the same.
template <class Record, class Show>
void handOn(ZUDataTransStream& s, Show&& show) {
    // The record is read first and judged afterwards, since only then is it known whether the
    // stream ran out. The lambdas therefore never see a partial list.
    Record r = Record::initWithStream(s);
    if (s.isShort() || !r.isWhole()) {
        CLOSE_WAIT();
        return;
    }
    show(r);
}

}  // namespace

// Defines the names and registers the one handler for the player information command; with no
// message centre nothing is registered.
void LookOtherPlayerInfo::load() {
    definePlayerInfoNames();
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&LookOtherPlayerInfo::recPlayerSimpleInfo>(), _MSG_PLAYERINFO);
}

void LookOtherPlayerInfo::recPlayerSimpleInfo() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    // Too short even for the sub-action, so there is nothing to choose a path by.
    if (s->isShort()) return;
    switch (subAction) {
        case OTHERPLAYDATA_CLICK: {
            // Done before the record is read, so the indicator goes down even when the reply turns
            // out to be unusable.
            CLOSE_WAIT();
            // A record cut before its name is no player.
            if (auto info = readRecordFromLead<stPlayerSimpleInfo>(*s, kSimpleHeadBytes)) showPlayerSimpleInfo(*info);
            break;
        }
        // The view's data can come in several messages. Both codes go to the same receiver, and
        // the flag is true only for the one that ends the series.
        case OTHERPLAYDATA_CHECK: ViewPlayInfo_recvData(*s, false); break;
        case OTHERPLAYDATA_CHECK_END: ViewPlayInfo_recvData(*s, true); break;
        case OTHERPLAYDATA_MYCRIB:
        case OTHERPLAYDATA_LIVE:
        // For these three replies nothing is shown; they only end the wait.
        case OTHERPLAYDATA_DIVINE_CHECK: CLOSE_WAIT(); break;
        case OTHERPLAYDATA_UPDATA_EUD:
            if (auto info = readRecordFromLead<stPlayerDetailedInfo>(*s, kDetailHeadBytes)) DisplayPlayer(*info);
            break;
        case OTHERPLAYDATA_SOUL_INFO:
            handOn<stPlayersoulInfo>(*s, [](const stPlayersoulInfo& r) { other_click_soul(r); });
            break;
        case OTHERPLAYDATA_WING_INFO:
            handOn<stPlayerstEquipWingInfoInfo>(*s, [](const stPlayerstEquipWingInfoInfo& r) { wings_show(r); });
            break;
        case OTHERPLAYDATA_TRIBE_MAGIC:
            handOn<stPlayerttMsg_Info5Info>(*s, [](const stPlayerttMsg_Info5Info& r) { other_click_junt(r); });
            break;
        case OTHERPLAYDATA_HORSE_INFO:
            handOn<stPlayerstPlayerHorseInfo>(*s, [](const stPlayerstPlayerHorseInfo& r) { checkmounts_init(r); });
            break;
        default: subActionNotHandled(); break;
    }
}

void LookOtherPlayerInfo::sendLookPlayerInfoMsg(uint32_t playerId, std::string_view playerName) {
    auto stream = ZUDataTransStream::streamWithCommand(_MSG_PLAYERINFO);
    // Checked before the indicator goes up, so that it is not left standing for a request that was
    // never sent.
    if (!stream) return;
    SHOW_WAIT();
    // The 16-bit sub-action as its two bytes.
    stream->writeByte(OTHERPLAYDATA_CHECK);
    // The low byte goes first, so this is the high one, and the code has to fit into eight bits.
    stream->writeByte(0);
    // The order on the wire is fixed: id, a zero, then the name, which may be empty as it is when
    // the popup asks.
    stream->writeInt(playerId);
    stream->writeInt(0);
    stream->writeString(playerName);
    TRANS(stream);
}

void LookOtherPlayerInfo::luaLookPlayerInfo(uint32_t playerId, std::string_view playerName) {
    // The flower window, which this module does not own.
    if (ControllerPtr flowers = getCurentSceneWindowController(kFlowerWndTag)) removeWindowCtrl(flowers);
    // Sent whether or not a flower window had to be closed.
    sendLookPlayerInfoMsg(playerId, playerName);
}

// ---- the popup

std::shared_ptr<ZUWindow> LookOtherPlayerInfo::simpleWindow() {
    auto wnd = ZUFunction::getUiById(kSimpleInfoTag);
    if (!wnd) return nullptr;
    const ZUSize size = wnd->getContentSize();
    wnd->setAnchorPoint(ANCHOR_CENTER);
    // The anchor is the centre, so half the height is taken off as well. On a screen 600 high with
    // a scaled gap of 5, a popup of 120 is centred at 535 and its top edge lies at 595.
    wnd->setPosition(getScreenWidth() / 2.0, getScreenHeight() - SY(kTopGap) - size.height / 2);
    wnd->setBackgroundColor(color_window_red_transparent_bg);
    return wnd;
}

std::shared_ptr<ZUWindow> LookOtherPlayerInfo::popupWindow() {
    // Standing already: the popup itself (none when another window of the tag stands).
    if (!m_screen.open<&LookOtherPlayerInfo::simpleWindow, &LookOtherPlayerInfo::closePlayerSimpleInfoWnd>(Screen::How::Add))
        return m_screen.window();
    // Reached only when the popup has just been opened, so frame, line and buttons are set up once
    // and a further reply only changes the contents.
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    wnd->setFrameVisibled(false);
    // A touch outside the popup closes it, which matters because no close button is set up here.
    wnd->setAutoCloseOnTouchSpace(true);
    if (auto line = find<ZUDragNode>(wnd, kSimpleLineFrameTag)) line->setFrameType(ZUDragNode::EnumFrameTypeLine);
    for (const PopupButton& b : kPopupButtons) {
        auto button = find<ZUButton>(wnd, b.tag);
        if (!button) continue;
        button->setTitle(L(b.key));
        button->setTitleFontSize(F(kButtonFontSize));
        button->setTitleColor(color_yellow);
        button->luaSetSelectorOnClicked(b.press);
    }
    return wnd;
}

void LookOtherPlayerInfo::showPlayerSimpleInfo(const stPlayerSimpleInfo& record) {
    auto wnd = popupWindow();
    if (!wnd) return;
    // Stored only once the popup stands, and replaced by each further reply, so the buttons act on
    // the player being shown.
    m_simplePlayerInfo = record;
    if (NodePtr frame = find(wnd, kSimpleFaceFrameTag)) {
        // The popup may still hold the previous player's face. Removing it first also clears it
        // when the new player has no image.
        frame->removeChildByTag(kSimpleFaceTag);
        if (auto face = getFaceImg(record.nPhoto)) {
            const ZUSize size = frame->getContentSize();
            face->setAnchorPoint(ANCHOR_CENTER);
            face->setPosition(size.width / 2, size.height / 2);
            frame->addChild(face, 0, kSimpleFaceTag);
        }
    }
    if (NodePtr holder = find(wnd, kSimpleNameTag)) {
        auto label = find<ZULabel>(holder, kSimpleNameLabelTag);
        // The label is created on the first record and reused afterwards; only its text changes.
        if (!label) {
            label = newLabel("", kNameFontSize);
            const ZUSize size = holder->getContentSize();
            label->setAnchorPoint(ANCHOR_CENTER);
            label->setPosition(size.width / 2, size.height / 2);
            holder->addChild(label, 0, kSimpleNameLabelTag);
        }
        // Name Zhang at level 50 gives "Zhang 50" followed directly by the level suffix.
        label->setString(record.szName + " " + std::to_string(record.nLev) + L(kLevelSuffixKey));
    }
}

void LookOtherPlayerInfo::onClickLookInfo() {
    // The id alone identifies the player, so the name is sent empty.
    if (m_simplePlayerInfo) sendLookPlayerInfoMsg(m_simplePlayerInfo->idUser, "");
}

void LookOtherPlayerInfo::onClickAddFriend() {
    if (m_simplePlayerInfo) gAddFriend(m_simplePlayerInfo->idUser, m_simplePlayerInfo->szName);
}

void LookOtherPlayerInfo::onClickSendFlower() {
    if (!m_simplePlayerInfo) return;
    if (SendFlowersProcessor* flowers = SendFlowersProcessor::getSingleton())
        flowers->SendOpenFlowerMsg(m_simplePlayerInfo->idUser);
}

void LookOtherPlayerInfo::onClickTalkTo() {
    // Unlike the other buttons, this one goes by name and not by id.
    if (m_simplePlayerInfo) gTalkTo(m_simplePlayerInfo->szName);
}

// Passed to m_screen as the popup's closing step. Emptying the record is what makes the button
// handlers idle.
void LookOtherPlayerInfo::closePlayerSimpleInfoWnd() { m_simplePlayerInfo.reset(); }

// ---- the partner information frame

void LookOtherPlayerInfo::DisplayPlayer(const stPlayerDetailedInfo& tmp) {
    // Without a running interface there is nothing to put the frame on, and the reply is dropped.
    if (!runningUiRoot()) return;
    auto frame = FrameWindow::frameWnd();
    if (!frame) return;
    frame->setCloseBtnVisible(false);
    frame->setContentSize({SX(kDetailWidth), SY(kDetailHeight)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    // The content starts 6 below the upper edge, at 180 - 6 = 174.
    const double top = kDetailHeight - kTextGap;
    double left = kTextGap;
    // With a face the first text starts at 6 + 50 + 6 = 62; without one it moves to the left
    // margin at 6.
    if (const auto path = getFaceImagePath(tmp.dwLookFace)) {
        auto face = makeNode<ZUImage>();
        face->setImage(*path);
        face->setContentSize({SX(kFaceSize), SY(kFaceSize)});
        face->setAnchorPoint(ANCHOR_LEFT_TOP);
        face->setPosition(SX(kTextGap), SY(top));
        frame->addChild(face, 0, kDetailFaceTag);
        left += kFaceSize + kTextGap;
    }
    auto first = getItemTextNode(tmp.sz4ToEInfo, 1);
    // The first text takes one column beside the face, the second two columns across the whole
    // width.
    first->setColumns(1);
    first->setAnchorPoint(ANCHOR_LEFT_TOP);
    first->setPosition(SX(left), SY(top));
    frame->addChild(first, 0, kDetailFirstTextTag);
    auto second = getItemTextNode(tmp.sz1To3Info, 1);
    second->setColumns(2);
    second->setAnchorPoint(ANCHOR_LEFT_TOP);
    // The second text starts below the face even when there is none: 174 - 50 - 6 = 118.
    second->setPosition(SX(kTextGap), SY(top - kFaceSize - kTextGap));
    // 174 - 50 - 12 = 112 high from 118 downwards, which leaves the same margin of 6 at the
    // bottom.
    second->setContentSize({SX(kDetailWidth - 2 * kTextGap), SY(top - kFaceSize - 2 * kTextGap)});
    frame->addChild(second, 0, kDetailSecondTextTag);
    // Opened last, when face and texts are already in place.
    m_detail.open(frame, Max_Int);
}

// ---- globals

void luaLookPlayerInfo(uint32_t playerId, std::string_view playerName) {
    // The free function for callers that do not hold the module; it does nothing while the module
    // is absent.
    if (auto* m = module()) m->luaLookPlayerInfo(playerId, playerName);
}
