/*
 * Lets the player pick a partner, title or achievement and puts a token for it into the chat
 * input. An entry sends a request; the answer comes in parts, which the module gathers until the
 * end message adds the last one and opens a picker over the kept list. Achievements take two
 * rounds: picking a category sends another request, whose answer opens a second picker above the
 * first. The kept lists and the mark of the last kind received live in the module, while each
 * picker carries its own kind.
 */
#include "layer/hud/show_off.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/hud/link_tokens.h"

#include <memory>
#include <string>
#include <utility>

LAYER_MODULE(DisplayInterface);

namespace {

// Paths inside window 7007.
constexpr TagPath kDivider{"4"};
constexpr TagPath kListFrame{"4-1"};
constexpr TagPath kHeading{"4-2"};
constexpr TagPath kList{"4-1-3"};
constexpr int kRowImage = 1;
constexpr int kRowLabel = 2;

// Ends the former answer before asking anew, as recvShowEnd does after a complete one. The id is 0
// for a whole kind, or the chosen category when its achievements are wanted.
void sendShowInfo(int kind, uint32_t id) {
    if (DisplayInterface* m = DisplayInterface::get()) m->endAnswer();
    Request(_MSG_USERINFO, USERINFO_SHOW_INFO).u8(static_cast<uint32_t>(kind)).u32(id).send();
}

void askFor(int kind) {
    // Parts are appended as they arrive, so without this a second opening would list each entry
    // twice. Achievements of a category do not come this way; AcceptDisplayMsg clears their list.
    if (DisplayInterface* m = DisplayInterface::get()) m->keptList(kind).clear();
    sendShowInfo(kind, 0);
}

// Reads from the stream that LuaData holds for the current message and moves it on, so call it
// once per message.
std::optional<Msg_tInfo18> readPart() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return std::nullopt;
    return Msg_tInfo18::initWithStream(*s);
}

const char* headingKey(int kind) {
    switch (kind) {
        case SHOW_KIND_PARTNER: return "str5096";
        case SHOW_KIND_TITLE: return "str0087";
        // Categories and the achievements inside them share this heading.
        default: return "str0083";
    }
}

// Shows a framed container's frame of that type.
void showFrame(const NodePtr& node, int frameType) {
    if (auto d = ZUTypeCast::castNodeToDragNode(node)) {
        d->setFrameType(frameType);
        d->setFrameVisibled(true);
    }
}

// The row's picture by kind: a partner's face fitted into the image, or the image's own file.
void setRowPicture(const NodePtr& row, int kind, uint32_t photo) {
    auto image = at<ZUImage>(row, kRowImage);
    if (!image) return;
    if (kind == SHOW_KIND_PARTNER) {
        auto face = getFaceImg(photo);
        if (!face) return;
        const ZUSize box = image->getContentSize();
        const ZUSize own = face->getContentSize();
        face->setAnchorPoint(ANCHOR_CENTER);
        face->setPosition(box.width / 2, box.height / 2);
        // The two axes are scaled separately, so the face fills the box, less a small margin, even
        // if that stretches it. With a margin of 4, a box 50 wide and a face 92 wide give 46 / 92
        // = 0.5. The checks for zero avoid a division by zero.
        if (own.width > 0) face->setScaleX((box.width - SX(4)) / own.width);
        if (own.height > 0) face->setScaleY((box.height - SY(4)) / own.height);
        image->addChild(face);
        return;
    }
    // A title with photo 12 is looked up as Skill/12.png, an achievement or category as
    // img/12.png. If nothing is found the row keeps the image it came with.
    const std::string folder = kind == SHOW_KIND_TITLE ? "Skill/" : "img/";
    if (auto path = getImageData(folder + std::to_string(photo) + ".png")) image->setImage(*path);
}

// One open picker: its window and the kind it lists. Pickers stack (a category picker stays under
// the achievement picker it opened, and an opening looks for no picker standing), so each has its
// own Screen, kept by its list's handlers.
struct Picker {
    Screen screen{kShowOffWindowTag, Screen::Guard::Own};
    int kind = 0;
};

// The row at an index of the picker's list. Rows are found by index rather than by a tag path, as
// an id above the largest int makes a negative tag.
NodePtr rowAt(const Picker& picker, int index) {
    auto list = picker.screen.at<ZUListBox>(kList);
    return list ? list->getItemAtIndex(index) : nullptr;
}

// A pick in a picker. Each picker acts by the kind it lists, so a category picker left open
// under an achievement picker still opens categories.
void joinInTeam(Picker& picker, int tag, int index) {
    // Undoes the cast made when the row was tagged: id 4294967295 is stored as tag -1 and comes
    // back unchanged.
    const uint32_t id = static_cast<uint32_t>(tag);
    if (NodePtr row = rowAt(picker, index)) {
        showFrame(row, ZUDragNode::EnumFrameTypeListSelect);
        switch (picker.kind) {
            case SHOW_KIND_TITLE: insertDisplay(showOffToken(SHOW_KIND_TITLE, id)); break;
            case SHOW_KIND_ACHIEVEMENT_TYPE:
                // The category picker stays open; the answer opens the achievement picker over it.
                sendShowInfo(SHOW_KIND_ACHIEVEMENT, id);
                // Returning here skips both the closing below and the noting of nowID, which is
                // meant for final picks.
                return;
            case SHOW_KIND_PARTNER: insertDisplay(showOffToken(SHOW_KIND_PARTNER, id)); break;
            default: insertDisplay(showOffToken(SHOW_KIND_ACHIEVEMENT, id)); break;
        }
        if (DisplayInterface* m = DisplayInterface::get()) m->m_displayMsg.nowID = id;
    }
    // Also reached when the row was not found; the picker then closes without inserting anything.
    picker.screen.close();
}

void unSelset(const Picker& picker, int index) { showFrame(rowAt(picker, index), ZUDragNode::EnumFrameTypeListNormal); }

std::shared_ptr<ZUWindow> pickerWindow() {
    auto wnd = ZUFunction::getUiById(kShowOffWindowTag);
    if (!wnd) return nullptr;
    wnd->luaSetSelectorOnClose([] {});  // the kept lists outlive the window
    wnd->setFrameVisibled(false);
    wnd->setBackgroundColor(colorWindowRedBG());
    showFrame(kDivider.findIn(wnd), ZUDragNode::EnumFrameTypeLine);
    showFrame(kListFrame.findIn(wnd), ZUDragNode::EnumFrameTypeListNormal);
    return wnd;
}

void setDisplayData(const Picker& picker, const std::vector<Msg_tInfo18>& kept) {
    auto list = picker.screen.at<ZUListBox>(kList);
    if (!list) return;
    // Emptied first, so the list holds just the rows built from the kept parts.
    list->removeAllItems();
    // The handlers hold copies because the picker passed in is a local of showDisplayWnd and is
    // gone by the time a row is clicked. The copy is mutable since a pick may close its screen.
    list->luaSetSelectorOnItemSelected(
        [picker = picker](int, int tag, int index) mutable { joinInTeam(picker, tag, index); });
    list->luaSetSelectorOnItemUnselected([picker](int, int, int index) { unSelset(picker, index); });
    // The kept list holds message parts, each with several entries; the rows follow the order of
    // arrival.
    for (const Msg_tInfo18& part : kept) {
        for (const InfoShow& entry : part.stInfoShow) {
            NodePtr row = ZUFunction::getUiByZipAndId(kShowOffWindowTag, kShowOffRowNode);
            // If a row cannot be built the filling stops, and the rows added so far stay.
            if (!row) return;
            showFrame(row, ZUDragNode::EnumFrameTypeListNormal);
            setRowPicture(row, picker.kind, entry.idPhoto);
            if (auto label = at<ZULabel>(row, kRowLabel)) label->setString(entry.szName);
            list->addItem(row);
            // The tag carries the id to the selection handler, which receives it as its second
            // argument.
            row->setTag(static_cast<int>(entry.id));
        }
    }
}

}  // namespace

// ---- records

InfoShow InfoShow::initWithStream(ZUDataTransStream& s) {
    InfoShow r;
    // The fields must be read in the order of the message: three numbers, then the two strings.
    r.idActor = s.readInt();
    r.id = s.readInt();
    r.idPhoto = s.readInt();
    // The body may end before the last entry's strings: they read as empty.
    readAbsentText(s, r.szName);
    readAbsentText(s, r.nLV);
    return r;
}

std::optional<Msg_tInfo18> Msg_tInfo18::initWithStream(ZUDataTransStream& s) {
    Msg_tInfo18 r;
    r.ucType = static_cast<uint8_t>(s.readByte());
    r.ucNumber = static_cast<uint8_t>(s.readByte());
    // A part too short for its kind and count is refused as a whole, before any entry is read.
    if (s.isShort()) return std::nullopt;
    readRecords(s, r.ucNumber, r.stInfoShow);
    return r;
}

// ---- the module

void DisplayInterface::load() {
    // The subscriptions need only LuaData and are made even without a host; the entries below need
    // the host.
    if (auto* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(recvShowBegin, LuaData_USERINFO_SHOW_INFO);
        data->luaSetSelectorOnRecvData(recvShowEnd, LuaData_USERINFO_SHOW_END);
    }
    Host* host = Host::current();
    if (!host) return;
    host->registerEntry("showDisplayPartnerWnd", [] { showDisplayPartnerWnd(); });
    host->registerEntry("showDisplayTitleWnd", [] { showDisplayTitleWnd(); });
    host->registerEntry("showDisplayAchievementWnd", [] { showDisplayAchievementWnd(); });
    registerLinkAnswers(*host);
}

DisplayInterface* DisplayInterface::get() { return layerModule<DisplayInterface>(); }

const std::vector<Msg_tInfo18>& DisplayInterface::keptList(int kind) const {
    switch (kind) {
        case SHOW_KIND_PARTNER: return m_displayMsg.partner;
        case SHOW_KIND_TITLE: return m_displayMsg.title;
        // Categories and achievements share one list, so showing one means having dropped the
        // other.
        default: return m_displayMsg.achievement;
    }
}

std::vector<Msg_tInfo18>& DisplayInterface::keptList(int kind) {
    // Casting the const away is allowed, because this overload runs only on an object that is not
    // const.
    return const_cast<std::vector<Msg_tInfo18>&>(std::as_const(*this).keptList(kind));
}

void DisplayInterface::AcceptDisplayMsg(const Msg_tInfo18& part) {
    const int kind = part.ucType;
    // Any type other than these three counts as achievements of a category.
    const bool categoryAchievements =
        kind != SHOW_KIND_PARTNER && kind != SHOW_KIND_TITLE && kind != SHOW_KIND_ACHIEVEMENT_TYPE;
    // Only the first part of such an answer clears the list, removing the categories or the
    // achievements shown before. With three parts, the first clears and is added, the next two are
    // appended, and three are kept.
    if (categoryAchievements && !m_gatheringAchievements) m_displayMsg.achievement.clear();
    m_gatheringAchievements = categoryAchievements;
    keptList(kind).push_back(part);
    // The various achievement types are folded into one kind, which the picker later switches on.
    m_displayMsg.nowMark = categoryAchievements ? SHOW_KIND_ACHIEVEMENT : kind;
}

// ---- entries and subscribers

void showDisplayPartnerWnd() { askFor(SHOW_KIND_PARTNER); }
void showDisplayTitleWnd() { askFor(SHOW_KIND_TITLE); }
// Asks for the categories first; the achievements follow when one is picked.
void showDisplayAchievementWnd() { askFor(SHOW_KIND_ACHIEVEMENT_TYPE); }

void recvShowBegin() {
    DisplayInterface* m = DisplayInterface::get();
    auto part = readPart();
    if (m && part) m->AcceptDisplayMsg(*part);
}

void recvShowEnd() {
    // Comes before the reading, so that an unreadable last part does not leave the wait window
    // standing.
    CloseWaitWnd();
    auto part = readPart();
    if (!part) return;
    // The end message carries entries too, and showDisplayWnd adds them. The answer is therefore
    // ended only afterwards, while the last part still counts as belonging to it.
    showDisplayWnd(*part);
    if (DisplayInterface* m = DisplayInterface::get()) m->endAnswer();
}

void showDisplayWnd(const Msg_tInfo18& record) {
    DisplayInterface* m = DisplayInterface::get();
    if (!m) return;
    m->AcceptDisplayMsg(record);
    // Read after the part was accepted, since accepting it sets the mark.
    const int kind = m->m_displayMsg.nowMark;

    Picker picker{.kind = kind};
    if (!picker.screen.open<pickerWindow>()) return;
    if (ControllerPtr ctrl = picker.screen.controller()) {
        // The controller's handler holds only a weak reference, so it does not keep the window
        // alive and does nothing once it is gone.
        NodeRef<ZUWindow> weakWnd = picker.screen.window();
        ctrl->luaSetSelectorOnEvent([weakWnd](int, int event) {
            // Closing by a touch outside is switched on only when the push has finished, so a
            // touch during the movement does not dismiss the picker.
            if (event != LuaControllerEventPushEnded) return;
            if (auto w = weakWnd.get()) {
                w->setAutoCloseOnTouchSpace(true);
                w->setCloseButtonVisibled(false);
            }
        });
    }

    auto heading = picker.screen.at<ZULabel>(kHeading);
    if (!heading) return;
    heading->setString(L(headingKey(kind)));
    setDisplayData(picker, m->keptList(kind));
}

void insertDisplay(const std::string& token) {
    auto input = uiFind<ZUEdit>(kShowOffChatInputPath);
    // The token goes to the end of what the player has typed; without a chat input on screen it is
    // dropped.
    if (input) input->setContentText(input->getContentText() + token);
}
