/*
 * Builds each request as one chain of fields in wire order and routes replies by their sub-action.
 * A reply is decoded into a local record, what later requests need is kept in the SoulJade module,
 * the windows it replaces are closed or released, and the next window is opened from the record.
 * The record lives only for that call, so a window has to take what it wants from it before
 * returning.
 */
#include "layer/souljade/soul_jade_replies.h"

#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/souljade/soul_jade.h"
#include "layer/souljade/soul_jade_batch_wash.h"
#include "layer/souljade/soul_jade_multi_wash.h"
#include "layer/souljade/soul_jade_shop.h"
#include "layer/souljade/soul_jade_wash_popup.h"
#include "layer/souljade/soul_jade_wash_save.h"

// ---- senders

void SoulJade_sendSoulJadeOpen(uint32_t idItem) { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_ATTR_INFO).u32(idItem).send(); }

void SoulJade_sendSoulJadeActivate(const SoulJadeActivateMsg& msg) {
    Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_ACTIVATE_ATTR).u8(msg.ucFlag).u32(msg.nIndex).u32(msg.idItem).send();
}

// The lock flags go out as one 32-bit word per line, not packed into a decimal word as in the
// replies: {1, 0, 1, 1} is sent as 1, 0, 1, 1.
void SoulJade_sendSoulJadeWash(const SoulJadeWashMsg& msg) {
    Request r(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_CHANGE_ATTR);
    r.u8(msg.ucFlag).u32(msg.idItem);
    for (int f : msg.flags) r.u32(static_cast<uint32_t>(f));
    r.u32(msg.nCostType).send();
}

void SoulJade_sendSoulJadeSplit(uint32_t idItem) { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_DECOMPOSE).u32(1).u32(idItem).send(); }

// The answer arrives later as ENUE_ITEM_SOUL_DECOMPOSE_INFO and ends in SoulJade1_refreshMoney.
void SoulJade_sendSoulJadeNum() { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_DECOMPOSE_INFO).send(); }

void SoulJade_sendClearOrangeJadeBag() { Request(_MSG_ITEM, ITEMACT_TIDYUP_ORANGESOUL).send(); }

LockFlags soulJade_send_mark() {
    auto* m = layerModule<SoulJade>();
    return m ? m->m_lockFlags : LockFlags{1, 1, 1, 1};
}

// ---- the reply

void SoulJade::recvSoulJadeInfo() {
    // Closed before the first possible return, so that a cut or unknown reply does not leave the
    // busy indicator standing.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // Each record is read whole before any window is touched; a cut reply is dropped.
    switch (sub) {
        case ENUE_ITEM_SOUL_ATTR_INFO: {
            tMsg_Info1 record;
            if (!readInfo1(*s, record)) return;
            // Stored before the window opens, so a call to soulJade_send_mark while it is being
            // built already sees this reply's flags.
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade7_close_wnd();
            if (auto* wash = layerModule<SoulJade5>()) wash->releaseControl();
            souljade6_open(record);
            break;
        }
        case ENUE_ITEM_SOUL_CHANGE_ATTR: {
            tMsg_Info1 record;
            if (!readInfoTwo(*s, record)) return;
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade5_onCloseBtnClick();
            if (auto* wash = layerModule<SoulJade5>()) wash->releaseControl();
            souljade6_open(record);
            break;
        }
        case ENUE_ITEM_SOUL_DECOMPOSE_INFO: {
            tMsg_Info2 record;
            if (!readInfo2(*s, record)) return;
            SoulJade1_refreshMoney(&record);
            break;
        }
        case ENUE_ITEM_SOUL_MORE_CHANGE_ATTR: {
            tMsg_Info1_piliang record;
            if (!readPiliang(*s, record)) return;
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade6_close_wnd();
            souljade7_open(record);
            break;
        }
        case ENUM_ITEM_SOUL_BATCH: {
            tMsg_mass_info record;
            if (!readMassInfo(*s, record)) return;
            // Only the line count is kept here; m_lockFlags stays as the last reply 1, 3 or 8 left
            // it.
            m_ucAttrAmount = record.ucAttrAmount;
            souljade6_close_wnd();
            soul8_init(record);
            soul8_chenge_mark();
            break;
        }
        case ENUM_ITEM_SOUL_BATCH_SAVE: soul8_save_node(); break;
        // Named one by one so that they do not reach subActionNotHandled in the default case.
        case ENUE_ITEM_SOUL_ACTIVATE_ATTR:
        case ENUE_ITEM_SOUL_DECOMPOSE:
        case ENUE_ITEM_SOUL_SAVE_ATTR:
        case ENUE_ITEM_SOUL_CANCEL:
        case ENUM_ITEM_SOUL_SAVE_MORE_ATTR:
        case ENUM_ITEM_SOUL_MORE_CANCEL: break;  // nothing read, nothing done
        default: subActionNotHandled(); break;
    }
}
