/*
 * Receives the server's replies to _MSG_MATERIALMADE and hands them to the wing and mount modules.
 * load() registers recWinsInfo, which takes down the wait indicator, reads the sub action and
 * passes the rest of the stream to route(). Wing information is decoded completely before anything
 * is stored or shown, so a cut record leaves the earlier state as it was. The refine tab's
 * material, price and ready flag are kept in members here, and mount sub actions go on with the
 * stream standing just after the sub action.
 */
#include "layer/wing/wings.h"

#include "layer/wing/wing.h"
#include "layer/wing/wing_making_tab.h"
#include "layer/wing/wing_refine_advance_tabs.h"
#include "layer/wing/wing_role_panels.h"

#include "host/game/bag.h"
#include "host/host.h"
#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/mount/mount.h"

#include <string>

LAYER_MODULE(Wings);

namespace {

// Reads a list of an 8-bit count with `read`; false when the body is cut.
template <class T, class Read>
bool readList(ZUDataTransStream& s, std::vector<T>& out, Read&& read) {
    // The short check comes first, because a count that didn't arrive must not start the loop. A
    // count of 3 is accepted only if readRecords also returns 3.
    const uint32_t n = s.readByte();
    return !s.isShort() && readRecords(s, n, out, read) == n;
}

stWingAttr readWingAttr(ZUDataTransStream& s) {
    stWingAttr a;
    // The type is read unsigned and the value signed, so an attribute can be negative.
    a.nAttrType = s.readInt();
    a.nAttrData = s.readSignedInt();
    return a;
}

}  // namespace

// The reads follow the order on the wire, so moving one shifts all that come after it. The single
// fields aren't checked one by one: a body cut among them is caught by the first readList.
std::optional<stWringInfo> stWringInfo::read(ZUDataTransStream& s) {
    stWringInfo r;
    r.nCurLev = s.readSignedInt();
    r.nMaxLev = s.readSignedInt();
    r.nRand = s.readSignedInt();
    r.nCostMoney = s.readSignedInt();
    r.ucMaterialNum = static_cast<uint8_t>(s.readByte());
    r.idMaterialType = s.readInt();
    r.nMaterialEmoney = s.readSignedInt();
    // The list for the next level comes before the one for the current level.
    if (!readList(s, r.next, readWingAttr)) return std::nullopt;
    if (!readList(s, r.now, readWingAttr)) return std::nullopt;
    return r;
}

std::optional<stWingTransformInfo> stWingTransformInfo::read(ZUDataTransStream& s) {
    stWingTransformInfo r;
    r.nCostMoney = s.readSignedInt();
    // The number of pieces is a full integer in this record but a single byte in stWringInfo;
    // reading a byte here would misplace everything behind it.
    r.ucMaterialNum = s.readInt();
    r.idMaterialType = s.readInt();
    const bool whole = readList(s, r.entries, [](ZUDataTransStream& in) {
        Entry e;
        e.nAttrType = in.readInt();
        e.nAttrData = in.readSignedInt();
        e.nAttrTypeCur = in.readInt();
        e.nAttrDataCur = in.readSignedInt();
        return e;
    });
    if (!whole) return std::nullopt;
    return r;
}

void Wings::load() {
    LAYER_NAME_IN(EQUIPMADE_WINGSTRENGTHEN_SUCCESS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_WINGSTRENGTHEN_INFO, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_WINGTRANSFORM_INFO, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_MODE_SUCCESS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_FEATHER_PRICE, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EMONEY_LIMIT, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_WINGSTRENGTHEN_FAIL, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_SDK_INFO, _MSG_MATERIALMADE);
    // The message centre and the host are each tested for null, so load() gets through without
    // them and just leaves that registration out.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Wings::recWinsInfo>(), _MSG_MATERIALMADE, 0, nullptr);
    if (Host* host = Host::current()) {
        // These names let the host call the functions by string, so renaming a function must not
        // change its string.
        host->registerEntry("Wings_showWnd", [] { Wings_showWnd(); });
        host->registerEntry("wings_refreshWnd", [] { wings_refreshWnd(); });
        host->registerEntry("wings_send_flage_true", [] { wings_send_flage_true(); });
    }
}

void Wings::recWinsInfo() {
    // Cleared before anything can return, so the ingot refusal lasts only until the next reply of
    // any kind. For 107 itself, route() sets it again afterwards.
    m_huafei_false = false;
    // Done ahead of the early returns, so even an empty or cut reply takes the indicator down.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t subAction = readSubAction(*s);
    if (s->isShort()) return;
    route(*s, subAction);
}

void Wings::route(ZUDataTransStream& s, uint32_t subAction) {
    switch (subAction) {
        case EQUIPMADE_WINGSTRENGTHEN_INFO: {
            std::optional<stWringInfo> info = stWringInfo::read(s);
            if (!info) return;
            // From here the record is known to be whole. The flag and the material fields are set
            // whichever tab is open; drawing is left to showInfo.
            m_wings1_flage = true;
            // The price goes into m_material_count and the number of pieces into m_material_need:
            // a record with need 2 and price 20 gives 20 and 2.
            m_material_count = info->nMaterialEmoney;
            m_material_need = info->ucMaterialNum;
            m_material_id = info->idMaterialType;
            m_money_falge = info;
            // The second argument is the tab the information belongs to: 0 for refine, 1 for
            // advance.
            showInfo(*info, 0);
            return;
        }
        case EQUIPMADE_WINGTRANSFORM_INFO: {
            std::optional<stWingTransformInfo> info = stWingTransformInfo::read(s);
            if (!info) return;
            const ItemProcessor* bag = ItemProcessor::getSingleton();
            const Wings1* w1 = layerModule<Wings1>();
            Wings3* w3 = layerModule<Wings3>();
            // The wing is found in steps, from the open page to its item id to the bag item. If a
            // step yields nothing, wing stays null and the information is shown.
            const std::optional<int> page = w1 ? w1->getCurIndex() : std::nullopt;
            const std::optional<uint32_t> id = page && w3 ? w3->getItemId(*page) : std::nullopt;
            const BagItem* wing = bag && id ? bag->getItem(*id) : nullptr;
            // The highest type has nothing to advance to, so its information is dropped.
            if (wing && wing->getIdType() == kHighestWingType) return;
            showInfo(*info, 1);
            return;
        }
        case EQUIPMADE_MODE_SUCCESS:
            // The workshop's making window, which this module does not own.
            if (ControllerPtr making = getCurentSceneWindowController(kMakingWindowTag)) removeWindowCtrl(making);
            return;
        case EQUIPMADE_FEATHER_PRICE:
            if (Wings2* w2 = layerModule<Wings2>()) w2->recInfo(s);
            return;
        case EQUIPMADE_EMONEY_LIMIT:
            showMessage(L("str21091"));
            // Kept after the message has gone, so that a later press can give the same reason.
            m_huafei_false = true;
            return;
        case EQUIPMADE_HORSE_INFO:
        case EQUIPMADE_HORSE_ATTR_INFO:
            Mounts1::recvMsg(s, subAction);
            return;
        case EQUIPMADE_HORSE_ADVANCE_INFO:
        case EQUIPMADE_HORSE_ADVANCE_SUCCESS:
        case EQUIPMADE_HORSE_SHOW_FORCE:
            Mounts2::recvMsg(s, subAction);
            return;
        case EQUIPMADE_HORSE_OPEN_WASH_VIEW:
        case EQUIPMADE_HORSE_OPEN_EXCHANGE_VIEW:
            Mounts3::recvMsg(s, subAction);
            return;
        case EQUIPMADE_HORSE_WASH:
        case EQUIPMADE_HORSE_EXCHANGE:
            Mounts5::recvMsg(s, subAction);
            return;
        case EQUIPMADE_HORSE_AWARD_MAGIC:
            // Nothing is read from this reply; it prompts a new request for the skills.
            Mounts4::sendSkillReq();
            return;
        case EQUIPMADE_WINGSTRENGTHEN_SUCCESS:
            // The level is the one kept when refine was pressed. Below the limit the state is set
            // at once; from the limit on, it waits until the notice is answered.
            if (wings1_level() >= kRefineNoticeLevel)
                luashowConfirmationWindow(L("str21212"), WIN_YES, [](int) { Wings1_setIsCanStrengthen(kStrengthenDone); });
            else
                Wings1_setIsCanStrengthen(kStrengthenDone);
            return;
        case EQUIPMADE_WINGSTRENGTHEN_FAIL:
            Wings1_setIsCanStrengthen(kStrengthenDone);
            return;
        case EQUIPMADE_SDK_INFO: {
            const uint32_t type = s.readInt();
            const uint32_t times = s.readByte();
            // One check after both reads covers a cut in either.
            if (s.isShort()) return;
            const TableParser* tables = TableParser::getSingleton();
            const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(type) : nullptr;
            // A record with id 0 counts as not found, and clients below kSdkInfoVersion report
            // nothing.
            if (!item || item->id == 0 || CLIENT_VERSION() < kSdkInfoVersion) return;
            // An item named "Dust" with times 3 is reported as "Dust_3".
            if (ZUPay* pay = ZUPay::getSingleton()) pay->statisticalInterface(ADB_INTENSIFY, item->name + "_" + std::to_string(times));
            return;
        }
        default:
            subActionNotHandled();
            return;
    }
}
