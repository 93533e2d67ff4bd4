/*
 * Takes in the replies of _MSG_WINGSFANTASY and routes them by their 16-bit sub-action: 7 to 15
 * end in a notice or pass to the elite weapon's handler, while list parts are added to the album
 * kept in the module. Begin parts (1, 5) only add their records; an end part (2, 6) adds its own,
 * sorts the whole list and shows the notice. The free functions reach this state through module()
 * and do nothing while the module is not loaded.
 */
#include "layer/wing/wing_fantasy.h"
#include "layer/wing/wing.h"

#include "host/host.h"

#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"

#include <algorithm>

LAYER_MODULE_NAMED(WingFantasy, "wings1_huanhua");

namespace {
WingFantasy* module() { return layerModule<WingFantasy>(); }
}  // namespace

// The statement order is the order of the fields in the reply, so the reads must not be
// rearranged. A null stream gives a record of zeros.
stWingsFantasy stWingsFantasy::initWithStream(ZUDataTransStream* s) {
    stWingsFantasy r;
    if (!s) return r;
    r.idWingsFantasy = s->readInt();
    r.nCurNum = s->readInt();
    r.nMaxNum = s->readInt();
    r.idPhoto = s->readInt();
    r.idLookFace = s->readInt();
    r.dwAddition = s->readInt();
    r.dwAddPlan = s->readInt();
    return r;
}

// Strictly less, as std::sort requires; records with equal ids may end up in either order.
bool wings1_huanhua_SortComp(const stWingsFantasy& a, const stWingsFantasy& b) {
    return a.idWingsFantasy < b.idWingsFantasy;
}

void WingFantasy::load() {
    LAYER_NAME_IN(WINGFANTASYTYPE_SENDINFO_BEGIN, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SENDINFO_END, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SENDINFO_UPDATA, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SENDINFO_EQUIP, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_COLLECT_BEGIN, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_COLLECT_END, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_ELITEWEAPONSINFO, _MSG_WINGSFANTASY);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] { wings1_huanhua_processChargeMsg(); }, _MSG_WINGSFANTASY, 0, nullptr);
    // Scenarios and the fuzzer open the closed feature by name.
    if (Host* host = Host::current())
        host->registerEntry("wings1_huanhua_openEliteWeapon", [] { wings1_huanhua_setEliteWeaponClosed(false); });
}

bool WingFantasy::readPart(ZUDataTransStream& s) {
    const uint32_t lev = s.readInt(), cur = s.readInt(), max = s.readInt(), add = s.readInt(), next = s.readInt();
    const uint32_t count = s.readByte();
    // The values are still in locals here, so a reply cut inside the header leaves the stored
    // level and progress as they were.
    if (s.isShort()) return false;
    m_nWingsFantasyLev = lev;
    m_dwCurPlan = cur;
    m_dwMaxPlan = max;
    m_dwCurAddition = add;
    m_dwNextAddition = next;
    // The header has been stored by now: a count of 101 loses the records but still updates level
    // and progress.
    if (count > kFantasyListCap) return false;
    std::vector<stWingsFantasy> read;
    // A part cut short is dropped whole.
    if (!readAllRecords(s, count, read, [](ZUDataTransStream& in) { return stWingsFantasy::initWithStream(&in); }))
        return false;
    // The list comes into being with the first accepted part, even one with a count of 0.
    if (!m_huanhuaMsg) m_huanhuaMsg.emplace();
    m_huanhuaMsg->insert(m_huanhuaMsg->end(), read.begin(), read.end());
    return true;
}

void WingFantasy::processChargeMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    CLOSE_WAIT();
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    if (sub >= WINGFANTASYTYPE_ELITEWEAPONSINFO && sub <= WINGFANTASYTYPE_SMELTEND) {
        if (m_eliteWeaponClosed) {
            showMessage(L("str6301"));
            return;
        }
        ShadowFlare_processChargeMsg(sub, *s);
        return;
    }
    // A collection part has two more values ahead of the common list part. They must be read
    // first, or readPart would take them for level and progress.
    if (sub == WINGFANTASYTYPE_COLLECT_BEGIN || sub == WINGFANTASYTYPE_COLLECT_END) {
        const uint32_t type = s->readInt(), plan = s->readInt();
        if (s->isShort()) return;
        m_idItemType = type;
        m_dwAddPlan = plan;
    } else if (sub == WINGFANTASYTYPE_SENDINFO_UPDATA || sub == WINGFANTASYTYPE_SENDINFO_EQUIP) {
        return;  // nothing read, nothing done
    } else if (sub != WINGFANTASYTYPE_SENDINFO_BEGIN && sub != WINGFANTASYTYPE_SENDINFO_END) {
        // Reached by sub-action 0 and by those above 15.
        subActionNotHandled();
        return;
    }
    if (!readPart(*s)) return;
    if (sub == WINGFANTASYTYPE_SENDINFO_BEGIN || sub == WINGFANTASYTYPE_COLLECT_BEGIN) return;
    // Dereferencing is allowed because readPart returned true, which it does only after making
    // sure the list exists.
    std::sort(m_huanhuaMsg->begin(), m_huanhuaMsg->end(), wings1_huanhua_SortComp);
    // The top window: the window the collection was made from (the album 10700 or its wing
    // window 10701, this module's, where a host builds them; this client builds neither, and the
    // wing window 7034, whose fashion slot asks for the album, stands on top).
    if (sub == WINGFANTASYTYPE_COLLECT_END) POP_TOP_CTRL();
    showMessage(L("str6301"));
}

void wings1_huanhua_processChargeMsg() {
    if (WingFantasy* m = module()) m->processChargeMsg();
}

void wings1_huanhua_setEliteWeaponClosed(bool closed) {
    if (WingFantasy* m = module()) m->m_eliteWeaponClosed = closed;
}
