/*
 * Turns an award reply into a window of four rows with claim buttons. recvMsg parses the reply
 * into m_PriceInfo, showWnd opens the window if it is closed, and setDate writes the stored
 * entries into the nodes that initControl built. Control goes back out through a claim button,
 * whose tag holds the partner's id for the request. setDate can run again on an open window,
 * because it finds the rows by tag and the buttons by their handles.
 */
#include "layer/relation/master_price.h"

#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/relation/master.h"

LAYER_MODULE_NAMED(relation::MasterPrice, "MasterPrice");

namespace relation {

namespace {
constexpr int kFirstRowTag = 6, kFirstClaimTag = 30, kTextTag = 34;
constexpr int kHeaderImageTags[] = {2, 3, 4, 5};
constexpr int kHeaderLabelTags[] = {26, 27, 28, 29};
constexpr const char* kHeaderKeys[] = {"strwira00011", "strwira00012", "strwira00013", "strwira00014"};
constexpr double kColumnX[] = {60, 170, 280, 390};
}  // namespace

// The reads follow the order of the stream. ucFlag decides which tail comes after the five common
// fields: three shorts for an apprentice, otherwise an id and two or three bytes.
stPriceEntry stPriceEntry::initWithStream(ZUDataTransStream& s) {
    stPriceEntry e;
    e.idTarget = s.readInt();
    e.ucFlag = static_cast<uint8_t>(s.readByte());
    e.ucRelationExpLevel = static_cast<uint8_t>(s.readByte());
    e.ucRelationExp = static_cast<uint16_t>(s.readShort());
    e.usMaxRelationExp = static_cast<uint16_t>(s.readShort());
    if (e.ucFlag == MASTER_STUDENT) {
        e.usReceiveTired = static_cast<uint16_t>(s.readShort());
        e.usGainTired = static_cast<uint16_t>(s.readShort());
        e.usMaxReceiveTired = static_cast<uint16_t>(s.readShort());
    } else {
        // Any other flag is read as a master's, without the maximum.
        e.hasMaxGift = e.ucFlag == MASTER_TEACHER;
        // Has to come after hasMaxGift is set, which needs the raw flag. A flag of 7 gives
        // hasMaxGift false and is then stored as MASTER_TEACHER, so setDate has two cases to tell
        // apart.
        e.ucFlag = MASTER_TEACHER;
        e.idGiftType = s.readInt();
        e.ucReceiveGiftNum = static_cast<uint8_t>(s.readByte());
        e.ucGainGiftNum = static_cast<uint8_t>(s.readByte());
        // Reading this byte for an entry that lacks it would eat into the name behind it.
        if (e.hasMaxGift) e.usMaxReceiveGiftNum = static_cast<uint8_t>(s.readByte());
    }
    readAbsentText(s, e.szName);
    return e;
}

void MasterPrice::recvMsg(ZUDataTransStream& s, uint32_t action) {
    if (action != ACTION_QUERY_AWARD) return;
    stPriceInfo info = stPriceInfo::initWithStream(s);
    // A cut reply leaves the previous m_PriceInfo in place and does not open the window.
    if (s.isShort()) return;
    m_PriceInfo = std::move(info);
    showWnd();
}

void MasterPrice::showWnd() {
    if (!m_screen.isOpen() && !m_screen.open<&MasterPrice::initControl, &MasterPrice::releaseControl>()) return;
    setDate();
}

std::shared_ptr<ZUWindow> MasterPrice::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kMasterPriceWndTag);
    if (!RES("2.8/shitu/new2812.png").empty()) wnd->setTitleWithImage("2.8/shitu/new2812.png");
    for (int i = 0; i < kPriceRows; ++i) {
        if (auto image = addImageAt(*wnd, "img/../kernal/multi-page-large-other.pn", kHeaderImageTags[i],
                                    {kColumnX[i] - 50, 255}, {100, 25}))
            (void)image;
        addLabel(*wnd, L(kHeaderKeys[i]), 12, kColumnX[i], 267, color_white, kHeaderLabelTags[i]);
    }
    for (int i = 1; i <= kPriceRows; ++i) {
        // With i from 1 to 4 the rows get tags 6 to 9 and stand at heights 220, 185, 150 and 115.
        auto row = newPanel(kFirstRowTag - 1 + i, 440, 30, ZUDragNode::EnumFrameTypeListNormal);
        row->setPosition(SX(5), SY(255 - 35.0 * i));
        // The row itself starts at x 5, so 5 is taken off to line the cell up with its header: 55
        // in the row is 60 in the window.
        for (int c = 0; c < 4; ++c) addLabel(*row, "", 12, kColumnX[c] - 5, 15, std::nullopt, c + 1);
        wnd->addChild(row, 0, kFirstRowTag - 1 + i);
        auto claim = newButton();
        claim->setTitle(L("strwira00015"));
        claim->setContentSize({SX(60), SY(28)});
        claim->setPosition(SX(415), SY(256 - 35.0 * i));
        wnd->addChild(claim, 0, kFirstClaimTag - 1 + i);
        // The member is a weak pointer, so it does not keep a button alive after its window is
        // gone; setDate skips a handle that has expired.
        m_claims[i - 1] = claim;
    }
    auto text = ZUTextBox::boxWithWidthHeight(SX(440), SY(70));
    text->setParserDelegate(TextParser::getSingleton());
    text->setInputEnabled(false);
    text->setScrollVertical(true);
    text->setText(L("strwira00016"));
    text->setPosition(SX(20), SY(10));
    wnd->addChild(text, 0, kTextTag);
    return wnd;
}

void MasterPrice::setDate() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    const TableParser* items = TableParser::getSingleton();
    for (int i = 1; i <= kPriceRows; ++i) {
        // Entries count from 0 and rows from 1. With two entries, rows 3 and 4 get null and are
        // blanked below; entries past the fourth have no row.
        const stPriceEntry* e = static_cast<size_t>(i) <= m_PriceInfo.entries.size() ? &m_PriceInfo.entries[i - 1] : nullptr;
        if (NodePtr row = find(wnd, kFirstRowTag - 1 + i)) {
            if (!e) {
                for (int c = 1; c <= 4; ++c) setLabel(row, c, " ");
            } else {
                setLabel(row, 1, e->szName);
                setLabel(row, 2, std::to_string(e->ucRelationExp) + "/" + std::to_string(e->usMaxRelationExp) + "(Lv." +
                                     std::to_string(e->ucRelationExpLevel) + ")");
                if (e->ucFlag == MASTER_STUDENT) {
                    setLabel(row, 3, std::to_string(e->usReceiveTired) + L("strwira00031"));
                    setLabel(row, 4, std::to_string(e->usGainTired) + "/" + std::to_string(e->usMaxReceiveTired) + L("strwira00031"));
                } else {
                    if (const auto* item = items ? items->getItemInfoByKey(e->idGiftType) : nullptr) setLabel(row, 3, item->name);
                    if (e->hasMaxGift)
                        setLabel(row, 4, std::to_string(e->ucGainGiftNum) + "/" + std::to_string(e->usMaxReceiveGiftNum) +
                                             L("strwira00022"));
                }
            }
        }
        // The claim button carries the partner's id as its tag, so it is kept by its handle.
        auto claim = m_claims[i - 1].lock();
        if (!claim) continue;
        // The id goes through int and back to uint32_t in onClickGetPriceBtn without losing bits,
        // even above the int range.
        claim->setTag(e ? static_cast<int>(e->idTarget) : 0);
        claim->setIsVisible(e != nullptr);
        claim->luaSetSelectorOnClicked(on<&MasterPrice::onClickGetPriceBtn>());
    }
}

void MasterPrice::onClickGetPriceBtn(int tag) {
    if (tag == 0) return;
    sendGetPriceMsg(static_cast<uint32_t>(tag));
}

void MasterPrice::sendGetPriceMsg(uint32_t id) { Request(_MSG_TEACHER_STUDENT, ACTION_GET_AWARD).u32(id).send(); }

}  // namespace relation
