// The boss maps' services: the mini-boss friend picker and the overlay clean-up.
#include "layer/boss/world_boss.h"

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/boss/boss.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

LAYER_MODULE(WorldBoss);

namespace {

constexpr double kPickerWidth = 220, kPickerHeight = 200;

}  // namespace

// Each read consumes bytes from the stream, so the order here is the record's layout: u32 id,
// name, u16, u8, u32. Reordering two reads would shift the fields that follow and the records
// after this one.
stFriend stFriend::initWithStream(ZUDataTransStream& s) {
    stFriend f;
    f.idUser = s.readInt();
    readAbsentText(s, f.szName);
    f.usLev = s.readShort();
    f.byRemainTimes = s.readByte();
    f.dwRank = s.readInt();
    return f;
}

void WorldBoss::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&WorldBoss::recvWorldFriendList>(), LuaData_USERINFO_MINIBOSS_FRIENDLIST);
    if (Host* host = Host::current()) {
        host->registerEntry("closeAutoFighter", closeAutoFighter);
        host->registerEntry("KickBackInSitu", KickBackInSitu);
        host->registerEntry("WorldBoss_ShowInviteWindow", WorldBoss_ShowInviteWindow);
    }
}

void WorldBoss::recvWorldFriendList() {
    LuaData* data = LuaData::getSingleton();
    // Without the data singleton or a current stream there is no list to read, and the picker
    // stays as it is.
    if (ZUDataTransStream* body = data ? data->getDataTransStream() : nullptr) showFriendListWnd(*body);
}

void WorldBoss::showFriendListWnd(ZUDataTransStream& body) {
    if (!runningUiRoot()) return;
    // A second list closes the picker this module put up; another module's 6002 stays.
    if (m_picker.isOpen()) {
        // Leaves before the body is read, so the list that closes the picker is dropped; a third
        // one opens it again.
        m_picker.close();
        return;
    }
    // Read the whole list before anything is shown.
    const uint32_t n = body.readShort();
    std::vector<stFriend> friends;
    // If the count itself was cut short, n means nothing, so no record is read and the picker
    // opens empty.
    if (!body.isShort()) readRecords(body, n, friends);  // a cut record is not shown
    auto frame = FrameWindow::frameWnd();
    frame->setOutSpaceClickClose(true);
    frame->setContentSize({SX(kPickerWidth), SY(kPickerHeight)});
    frame->setAnchorPoint({0.5, 0.5});
    frame->setPosition(WIN_SIZE().width / 2, WIN_SIZE().height / 2);
    auto title = getItemTextNode(L("str5050"), 0);
    // The title's measured height plus a margin of 6 is taken off the top; the list box gets what
    // remains of the 200, less 5 at the bottom.
    const double titleHeight = title->getContentSize().height + SY(6);
    title->setPosition(SX(10), SY(kPickerHeight) - titleHeight);
    frame->addChild(title, 1, 2);
    auto list = ZUListBox::boxWithWidthHeight(SX(kPickerWidth - 10), SY(kPickerHeight) - titleHeight - SY(5));
    list->setPosition(SX(5), SY(5));
    list->luaSetSelectorOnItemSelected(on<&WorldBoss::onSelectItem>());
    frame->addChild(list, 1, 1);
    // The rows are built after the frame is up, so a refused open costs no row work.
    if (!m_picker.open(frame, 0)) return;
    list->removeAllItems();
    for (const stFriend& f : friends) {
        auto text = getItemTextNode(formatTextKey("str5046", f.szName, int64_t{f.byRemainTimes}), 0);
        auto row = newListRow(kPickerWidth - 10, 0);
        row->setContentSize({SX(kPickerWidth - 10), text->getContentSize().height + SY(6)});
        text->setPosition(SX(5), SY(3));
        row->addChild(text, 0, 1);
        list->addItem(row);
        // onSelectItem gets this tag back as the user id. Tags are signed, so an id above
        // INT32_MAX is not stored as one.
        if (f.idUser <= static_cast<uint32_t>(INT32_MAX)) row->setTag(static_cast<int>(f.idUser));
    }
}

// The row's tag is cast back to the unsigned id: picking the row tagged 5 sends action 37 with u32
// 5. The remaining times are not checked here.
void WorldBoss::onSelectItem(int, int itemTag, int) {
    if (!runningUiRoot()) return;
    m_picker.close();
    Request(_MSG_CALENDARACTION, MSG_MINI_BOSS_INVITE_FRIEND).u32(static_cast<uint32_t>(itemTag)).send(false);
}

// The boss-map overlay is no node of the layer's (none of its modules builds one): it goes by its
// tag, when one stands.
void closeBossNode() {
    if (ZUNode* ui = runningUiRoot()) ui->removeChildByTag(kBossOverlayTag);
}

// The request goes out whenever the box is found, whether or not it was ticked; without the box
// neither step happens.
void closeAutoFighter() {
    constexpr TagPath kAutoFightBox{"2034-2"};  // on the host's boss-map overlay
    auto box = uiFind<ZUCheckBox>(kAutoFightBox);
    if (!box) return;
    box->setSelect(false);
    Request(_MSG_CALENDARACTION, MSG_SET_AUTO_BOSS_FIGHT).u8(0).send(false);
}

void KickBackInSitu() {
    if (ChatProcessor* chat = ChatProcessor::getSingleton()) chat->addSystemMessage(L("str6059"));
}

// Opens nothing and answers false on each call, so the host's registered entry has a defined
// result.
bool WorldBoss_ShowInviteWindow() { return false; }
