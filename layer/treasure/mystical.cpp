/*
 * Turns the replies of one message type into stored state and draws a layered board of slots from
 * that state. recvInfo reads each reply whole before it touches the members, then redraws what is
 * on screen. The draw methods share m_curLayer, the layer on view, and m_stMysticalMade, the layer
 * being made with its slot flags; a layer below the made one is drawn complete, whatever the flags
 * say. Fragment counts and the made record outlive the window, so a later opening can draw at
 * once. Taps on a slot go to the rob window's module, which also gets its replies through
 * recvInfo.
 */
#include "layer/treasure/mystical.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/mystical_rob.h"
#include "layer/treasure/tian_bao.h"
#include "layer/treasure/treasure.h"
#include "layer/treasure/treasure_tabs.h"

using namespace layered_board;

LAYER_MODULE_NAMED(MysticalBoard, "Mystical");

namespace {

// Null when the module isn't there, so the two entry functions of the face test it before
// forwarding.
MysticalBoard* module() { return layerModule<MysticalBoard>(); }

constexpr BoardLook kLook{kMysticalWndTag, "img/new00271.png", "1.7/wenzi/new00899.png", "1.7/img/new00900.png", false};
constexpr const char* kReportImage = "1.7/mibao/new00903.png";
constexpr double kReportScale = 0.8;
constexpr int64_t kLifePerLayer = 400;  // a made slot's life, times the layer
constexpr int kMadeRing = 1027;
constexpr int kReadyRing = 1018;
constexpr double kCountFontSize = 10;
constexpr int kCountZ = 50;
constexpr double kLifeFontSize = 12;
constexpr double kRobTimesFontSize = 13;
constexpr ZUSize kHelpPanel{370, 170};
// These paths find the controls by tag, so they must name the same tags that initControl gives the
// label and the button.
constexpr TagPath kRobTimes{kRobTimesTag};
constexpr TagPath kReportButton{kReportButtonTag};

const TreasureFormulaRecord* formulaAt(int64_t layer, int position) {
    const TableParser* tables = TableParser::getSingleton();
    // Keys run on from layer to layer, twelve to each: layer 2, position 3 is (2 - 1) * 12 + 3 =
    // 15. The signed 64-bit type matters for layer 0, the value before a made record: its keys are
    // -11 to 0 and are refused below instead of wrapping to huge unsigned ones.
    const int64_t key = (layer - 1) * kSlots + position;
    return tables && key > 0 ? tables->getMysticalFormulaByKey(static_cast<uint32_t>(key)) : nullptr;
}

const TreasureEffectRecord* effectAt(int64_t layer, int line) {
    const TableParser* tables = TableParser::getSingleton();
    const int64_t key = line + (layer - 1) * kLines;
    return tables && key > 0 ? tables->getMysticalEffectByKey(static_cast<uint32_t>(key)) : nullptr;
}

// The board at its current layer, in the order the layer buttons draw it.
void drawLayer(MysticalBoard& board, bool full) {
    // No layer is chosen until a made record has been drawn, and the optional must not be read
    // before that.
    if (!board.m_curLayer) return;
    board.setPliesNum(*board.m_curLayer);
    board.setBright(full);
    board.setBtnImg(full);
    board.setHp(full);
    board.setLineImg(full);
}

int hufu() {
    // Without a hero the count reads as 0, so the label can still be written.
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getHufu() : 0;
}

}  // namespace

// ---- records

stRobEntry stRobEntry::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields in the message and can't be rearranged. This
    // function doesn't test for a short stream; the caller does so after each entry.
    stRobEntry e;
    e.id = s.readInt();
    e.status = s.readByte();
    s.readText(e.szName);
    e.unClanType = s.readInt();
    e.unFightCapcity = s.readInt();
    return e;
}

std::optional<stRobInfo> stRobInfo::initWithStream(ZUDataTransStream* s) {
    if (!s) return std::nullopt;
    stRobInfo r;
    r.ucLayer = s->readByte();
    const uint32_t amount = s->readByte();
    // The loop also ends when the stream runs short, so a count of 200 on a truncated body doesn't
    // append 200 blank entries. The test below then drops the whole reply, including the entries
    // already read.
    for (uint32_t i = 0; i < amount && !s->isShort(); ++i) r.info.push_back(stRobEntry::initWithStream(*s));
    if (s->isShort()) return std::nullopt;
    return r;
}

std::optional<stHistoryInfo> stHistoryInfo::initWithStream(ZUDataTransStream* s) {
    if (!s) return std::nullopt;
    stHistoryInfo h;
    const uint32_t amount = s->readByte();
    if (s->isShort()) return std::nullopt;
    for (uint32_t i = 0; i < amount; ++i) {
        stHistoryRecord r;
        r.ucLayer = s->readByte();
        r.ucStealSucc = s->readByte();
        r.ucIsUserSteal = s->readByte();
        r.idTarget = s->readInt();
        // Tested before the two texts, because a report cut off in its numbers voids the whole
        // reply, while one cut off in its texts is still kept.
        if (s->isShort()) return std::nullopt;
        s->readText(r.szTargerName, " ");
        s->readText(r.szTime, " ");
        h.info.push_back(std::move(r));
        if (s->isShort()) break;  // the names of the last report ran past the end
    }
    return h;
}

std::optional<stChipInfo> stChipInfo::initWithStream(ZUDataTransStream* s) {
    if (!s) return std::nullopt;
    stChipInfo c;
    const uint32_t uses = s->readByte();
    for (uint32_t i = 0; i < uses && !s->isShort(); ++i) {
        const uint32_t layer = s->readByte();
        // The count is read as 32 bits and taken as signed before it is widened, so 0xFFFFFFFF
        // becomes -1 and not 4294967295.
        const int32_t count = static_cast<int32_t>(s->readInt());
        // If a layer comes twice in one reply, the later count replaces the earlier one.
        c.chip[layer] = count;
    }
    if (s->isShort()) return std::nullopt;
    return c;
}

std::optional<stChipUpdateInfo> stChipUpdateInfo::initWithStream(ZUDataTransStream* s) {
    if (!s) return std::nullopt;
    stChipUpdateInfo u;
    u.ucLayer = s->readByte();
    u.ucAddFlag = s->readByte();
    u.nAddCount = static_cast<int32_t>(s->readInt());
    if (s->isShort()) return std::nullopt;
    return u;
}

void applyChipChange(stChipInfo& chips, const stChipUpdateInfo& change) {
    // try_emplace leaves an existing count alone and tells through created whether the layer is
    // new. count below is a reference into the map, so changing it changes the stored value.
    auto [it, created] = chips.chip.try_emplace(change.ucLayer, 0);
    int64_t& count = it->second;
    if (created) {
        if (change.ucAddFlag == 1) count = change.nAddCount;
    } else if (change.ucAddFlag == 1) {
        count += change.nAddCount;
    } else if (change.ucAddFlag == 0) {
        count -= change.nAddCount;
    }
    // With 5 held and 8 taken away the count goes to -3 and is set to 0 here. A new layer with a
    // negative amount ends at 0 in the same way.
    if (count < 0) count = 0;
}

void rotateHistory(std::optional<stHistoryInfo>& history, const stHistoryInfo& update) {
    if (!history || history->info.empty()) return;
    // The last report goes before the update is looked at, so an update with no reports still
    // shortens the list by one. Otherwise the length stays the same: one out, one in.
    history->info.pop_back();
    if (!update.info.empty()) history->info.insert(history->info.begin(), update.info.front());
}

std::string historyText(const stHistoryRecord& r) {
    std::string text = r.szTime + ",";
    const TableParser* tables = TableParser::getSingleton();
    // The fragment's item type is the base plus the layer, 3904000002 for layer 2; the sum still
    // fits in 32 unsigned bits.
    const ItemInfoRecord* fragment = tables ? tables->getItemInfoByKey(kFragmentTypeBase + r.ucLayer) : nullptr;
    if (!fragment || fragment->name.empty()) return text;
    if (r.ucIsUserSteal == 1) {
        text += formatTextKey("str30170", r.szTargerName, fragment->name);
        // The number is 3 when the player's robbery succeeded and 2 otherwise; the branch for
        // being robbed has it the other way round, 2 for a success and 3 otherwise. Here str30175
        // stands where that branch puts the opponent's name. An unknown result adds neither number
        // nor ending.
        switch (r.ucStealSucc) {
            case 1: text += "*3" + L("str30175") + L("str30172"); break;
            case 0: text += "*2" + L("str30175") + L("str30173"); break;
            case 2: text += "*2" + L("str30175") + L("str30174"); break;
            default: break;
        }
    } else {
        text += formatTextKey("str30171", r.szTargerName, fragment->name);
        switch (r.ucStealSucc) {
            case 1: text += "*2" + r.szTargerName + L("str30172"); break;
            case 0: text += "*3" + r.szTargerName + L("str30173"); break;
            case 2: text += "*3" + r.szTargerName + L("str30174"); break;
            default: break;
        }
    }
    return text;
}

// ---- the face

void Mystical::showTreasureWnd() {
    if (auto* m = module()) m->showTreasureWnd();
}
void Mystical::refreshRobTimes() {
    if (auto* m = module()) m->refreshRobTimes();
}

// ---- loading

void MysticalBoard::load() {
    // The sub-actions are named under their message type first, then one handler is registered for
    // the whole type; recvInfo tells the sub-actions apart itself.
    LAYER_NAME_IN(ACTION_MIBAO_SHOW, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_MAKE, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_STEAL, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_REFRESH_EQUAL, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_REPORT_STEAL, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_CHIP_SHOW, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_CHIP_CHANGE, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_CHIP_SELL, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_REPORT_CLOSE_VIEW, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_REPORT_SEND_HINT, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_REPORT_VIEW_UPDATE, _MSG_MIBAO);
    LAYER_NAME_IN(ACTION_MIBAO_FLUSH_TIME, _MSG_MIBAO);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&MysticalBoard::recvInfo>(), _MSG_MIBAO, 0, nullptr);
    neighbours::define(neighbours::treasure_refreshWndAfterBuy, std::function<void()>(refreshBoardsAfterBuy));
    // The host's entry goes through the neighbours table instead of calling the function directly,
    // so both routes reach whatever is defined under that name.
    if (Host* host = Host::current())
        host->registerEntry("treasure_refreshWndAfterBuy", [] { neighbours::call(neighbours::treasure_refreshWndAfterBuy); });
}

// ---- the protocol

void MysticalBoard::recvInfo() {
    // Closed before any early return, so the waiting indicator goes away even when the reply is
    // empty, cut short or of an unknown kind.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case ACTION_MIBAO_SHOW: {
            stMysticalMade made;
            made.ucLayer = s->readByte();
            made.dwFlag = s->readInt();
            if (s->isShort()) return;
            // The server can report a layer past the last one. A layer of 5 is stored as layer 4
            // with flags 4095, which is twelve set bits, so the rest of the code never sees a made
            // layer above 4.
            if (made.ucLayer > kMysticalTopLayer) made = {kMysticalTopLayer, kAllSlotsMade};  // the board ends complete
            m_stMysticalMade = made;
            // This moves the view to the made layer, even if the player was looking at a lower
            // one. With the window closed the record is only stored, for the next opening.
            if (m_screen.isOpen()) drawMadeLayer();
            break;
        }
        case ACTION_REFRESH_EQUAL:
            if (auto* rob = layerModule<MysticalRob>()) rob->recvData(s);
            break;
        case ACTION_REPORT_STEAL: {
            auto history = stHistoryInfo::initWithStream(s);
            if (!history) return;
            m_history = std::move(*history);
            showHistory();
            break;
        }
        case ACTION_MIBAO_CHIP_SHOW: {
            auto chips = stChipInfo::initWithStream(s);
            if (!chips) return;
            m_chipInfo = std::move(*chips);
            break;
        }
        case ACTION_MIBAO_CHIP_CHANGE: {
            auto change = stChipUpdateInfo::initWithStream(s);
            if (!change || !m_chipInfo) return;  // nothing to change before the first counts
            applyChipChange(*m_chipInfo, *change);
            // Does nothing while the board is closed, so the new count is kept either way and
            // shown at the next drawing.
            setBtnImg(fullMode());
            if (auto* rob = layerModule<MysticalRob>()) rob->updateMysticalInfo();
            break;
        }
        case ACTION_MIBAO_CHIP_SELL:
            onClickBag();
            // Only the made layer shows counts that a sale can change; a lower layer is drawn
            // complete and needs no redraw.
            if (m_curLayer && *m_curLayer == madeLayer()) setBtnImg(false);
            break;
        case ACTION_MIBAO_MAKE:
            // The rob window's own: the treasure-hunt bag has the same tag, and 4421 may stand on it.
            if (auto* rob = layerModule<MysticalRob>()) rob->close();
            break;
        case ACTION_MIBAO_REPORT_SEND_HINT: {
            const uint32_t status = s->readByte();
            if (s->isShort()) return;
            m_isNewHistory = status == 1;
            showHistoryStatus();
            break;
        }
        case ACTION_MIBAO_REPORT_VIEW_UPDATE: {
            auto update = stHistoryInfo::initWithStream(s);
            if (!update) return;
            rotateHistory(m_history, *update);
            // The list is updated in any case, but the popup is redrawn only if it is already
            // standing, so an update from the server doesn't open it by itself.
            if (auto wnd = m_screen.window(); wnd && wnd->getChildByTag(kReportPopupTag)) showHistory();
            break;
        }
        case ACTION_MIBAO_FLUSH_TIME: {
            const int32_t seconds = static_cast<int32_t>(s->readInt());
            if (s->isShort()) return;
            if (auto* rob = layerModule<MysticalRob>()) rob->updateRobTimer(seconds);
            break;
        }
        default: subActionNotHandled(); break;
    }
}

// ---- the window

std::shared_ptr<ZUWindow> MysticalBoard::initControl() {
    auto wnd = newBoardWindow(kLook);
    if (!wnd) return nullptr;
    // Created empty; setRobTime writes the text once the window is open and the label can be found
    // by its path.
    auto times = newLabel("", kRobTimesFontSize);
    times->setPosition(SX(330), SY(296));
    wnd->addChild(times, 1, kRobTimesTag);
    auto reports = newImageTitledButton(kReportImage, {}, kReportButtonTag);
    reports->setButtonType(ZUButton::EnumBtnTypeNormalImg);
    reports->setScale(kReportScale);
    reports->setPosition(SX(340), SY(14));
    reports->setContentSize({SX(40), SY(32)});
    wnd->addChild(reports, 1, kReportButtonTag);
    return wnd;
}

void MysticalBoard::releaseControl() { wndCloss(); }

void MysticalBoard::wndCloss() {
    // Set back to true here and to false in showTreasureWnd. Only the report and bag lists are
    // cleared: the made record and the fragment counts must stay, since showTreasureWnd draws from
    // them without asking the server again.
    IS_SHOW_WND = true;
    m_history.reset();
    m_MysticalBagInfo.clear();
}

void MysticalBoard::showTreasureWnd() {
    IS_SHOW_WND = false;
    setOtherGuards(&IS_SHOW_WND);
    m_screen.forget();  // a board standing keeps its place: the new one goes over it
    if (!m_screen.open<&MysticalBoard::initControl, &MysticalBoard::releaseControl>(Screen::How::Frameless)) return;
    m_screen.bind<&MysticalBoard::onClickClose>(kCloseButton);
    // Cleared so that a layer left from the last opening isn't drawn. Without a made record it
    // stays empty, and the draw methods return on that.
    m_curLayer.reset();
    if (m_stMysticalMade) {
        m_screen.bind<&MysticalBoard::onClickBag>(kBagButton);
        m_screen.bind<&MysticalBoard::onClickTreasureBtn>(kTreasureTab);
        m_screen.bind<&MysticalBoard::onClickTianBaoBtn>(kTianBaoTab);
        m_screen.bind<&MysticalBoard::onClickHistoryBtn>(kReportButton);
        setRobTime();
        drawMadeLayer();
        showHistoryStatus();
    }
    ZUActivityIndicator::close();
}

void MysticalBoard::drawMadeLayer() {
    auto wnd = m_screen.window();
    if (!wnd || !m_stMysticalMade) return;
    // Set before the drawing calls, which all take their layer from m_curLayer. The made layer is
    // then drawn with false, so that its real flags decide what is shown.
    m_curLayer = madeLayer();
    const uint32_t k = *m_curLayer;
    // One handler serves the three buttons and tells them apart by tag.
    for (const TagPath& button : {kHelpButton, kDownButton, kUpButton})
        m_screen.bind<&MysticalBoard::onClickTreasure>(button);
    drawLayerButtons(wnd, k, madeLayer(), kMysticalTopLayer);
    drawLayer(*this, false);
}

void MysticalBoard::refreshRobTimes() {
    setRobTime();
    if (auto* rob = layerModule<MysticalRob>()) rob->updateMysticalTimes();
}

void MysticalBoard::treasure_refreshWndAfterBuy() {
    if (!m_screen.isOpen()) return;
    setBright(fullMode());
    setBtnImg(fullMode());
    setHp(fullMode());
}

std::pair<int64_t, int64_t> MysticalBoard::getMakeNum(std::optional<uint32_t> id, std::optional<uint32_t> layer,
                                                      std::optional<uint32_t> pos) const {
    // pos must be present but takes no part in the result. The fragments are counted for the
    // layer, not the slot, so two open slots of one layer show the same held number beside their
    // own needed number.
    if (!id || !layer || !pos) return {0, 0};
    const TableParser* tables = TableParser::getSingleton();
    const FormulaTypeRecord* formula = tables ? tables->getFormulaTypeByKey(*id) : nullptr;
    const int64_t needed = formula ? formula->material_num1 : 0;
    int64_t held = 0;
    if (m_chipInfo)
        if (auto it = m_chipInfo->chip.find(*layer); it != m_chipInfo->chip.end()) held = it->second;
    return {held, needed};
}

// Bits count from 0 and slots from 1: bit 0 asks about slot 1. The answer is about the made layer,
// not the one on view.
bool MysticalBoard::getBright(int bit) const { return isPositionMade(madeFlags(), bit + 1); }

bool MysticalBoard::isBright(int line) const {
    // The range is tested first because the line is used as an index, and lines count from 1.
    if (line < 1 || line > kLines) return false;
    return litLines(kScreenOrder, madeFlags(), false)[static_cast<size_t>(line)];
}

int64_t MysticalBoard::getItemSize(uint32_t idMaterialType) const { return bagCountOf(idMaterialType); }

void MysticalBoard::setPliesNum(int64_t num) { drawLayerNumber(m_screen.window(), num); }

void MysticalBoard::setBright(bool mark) {
    if (!m_curLayer) return;
    const int64_t layer = *m_curLayer;
    // The layer is captured by value as a plain number, so the callback doesn't depend on the
    // optional.
    drawLineHeads(m_screen.window(), litLines(kScreenOrder, madeFlags(), mark),
                  [layer](int line) { return effectAt(layer, line); });
}

void MysticalBoard::setBtnImg(bool mark) {
    if (!m_screen.isOpen() || !m_curLayer) return;
    const uint32_t k = *m_curLayer;
    for (int n = 1; n <= kSlots; ++n) {
        auto button = m_screen.at<ZUButton>(slotPath(n));
        if (!button) continue;
        // Each drawing starts the button afresh. An earlier pass may have left nilFun on it, and
        // without removing the children the old count, cover and animation would stay under the
        // new ones.
        button->luaSetSelectorOnClicked(on<&MysticalBoard::onClickImg>());
        button->removeAllChildrenWithCleanup();
        const TreasureFormulaRecord* formula = formulaAt(k, n);
        if (!formula) continue;
        setSlotPicture(*button, formula->photoId);
        const auto [held, needed] = getMakeNum(formula->scrollId, k, static_cast<uint32_t>(n));
        int ring = 0;
        if (mark || isPositionMade(madeFlags(), n)) {
            ring = kMadeRing;
            // A made slot takes no more taps. On a lower layer mark is true, so this holds for all
            // twelve slots.
            button->luaSetSelectorOnClicked(&MysticalBoard::nilFun);
        } else {
            auto count = newLabel(std::to_string(held) + "/" + std::to_string(needed), kCountFontSize);
            count->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
            count->setPosition(button->getContentSize().width, 0);
            button->addChild(count, kCountZ, kSlotCountTag);
            // The three states of an open slot, with 5 needed: "0/5" gets the cover, "3/5" only
            // its count, "5/5" the ready ring. Zero is tested first, so an empty stock is covered
            // even if the needed number is 0.
            if (held == 0) {
                addSlotCover(*button);
            } else if (held >= needed) {
                ring = kReadyRing;
            }
        }
        if (ring) addSlotAnimation(*button, ring, kSlotAnimationTag);
    }
    setBtnName();
}

void MysticalBoard::setBtnName() {
    auto wnd = m_screen.window();
    if (!wnd || !m_curLayer) return;
    for (int n = 1; n <= kSlots; ++n) writeSlotName(wnd, n, formulaAt(*m_curLayer, n), static_cast<int>(*m_curLayer));
}

void MysticalBoard::setHp(bool mark) {
    auto wnd = m_screen.window();
    if (!wnd || !m_curLayer) return;
    int count = 0;
    // With mark every slot counts. Five made slots on layer 2 give 5 * 400 * 2 = 4000 life; a
    // complete layer 3 gives 12 * 400 * 3 = 14400.
    for (int n = 1; n <= kSlots; ++n)
        if (mark || isPositionMade(madeFlags(), n)) ++count;
    drawLife(wnd, count, count * kLifePerLayer * static_cast<int64_t>(*m_curLayer), kLifeFontSize);
}

void MysticalBoard::setLineImg(bool mark) {
    if (!m_curLayer) return;
    drawConnectors(m_screen.window(), litLines(kScreenOrder, madeFlags(), mark));
}

void MysticalBoard::setRobTime() {
    setLabel(m_screen.at<ZULabel>(kRobTimes), L("str30201") + std::to_string(hufu()), getColorYellow());
}

void MysticalBoard::onClickTreasure(int tag) {
    auto wnd = m_screen.window();
    if (!wnd || !m_curLayer) return;
    const uint32_t top = madeLayer();
    switch (tag) {
        case kHelpTag: showHelpPanel(wnd, kHelpPanel.width, kHelpPanel.height, "str30166"); break;
        // The step function chooses whether the layer it arrives at is full and passes that to the
        // callback, which redraws the whole board.
        case kDownTag: stepLayerDown(wnd, m_curLayer, top, [this](bool full) { drawLayer(*this, full); }); break;
        case kUpTag:
            // On layer 4 the player gets a message and the step function isn't called.
            if (*m_curLayer >= kMysticalTopLayer) {
                showMessage(L("str30204"));
                return;
            }
            stepLayerUp(wnd, m_curLayer, top, kMysticalTopLayer, [this](bool full) { drawLayer(*this, full); });
            break;
        default: break;
    }
}

void MysticalBoard::onClickImg(int tag) {
    if (!m_curLayer) return;
    // Slot buttons are tagged from kSlotButtonBase + 1, so the difference is the slot number;
    // anything outside 1 to 12 is ignored.
    const int p = tag - kSlotButtonBase;
    if (p < 1 || p > kSlots) return;
    // Tested again at the tap, although made slots are drawn with nilFun, because the flags are
    // for the made layer alone and lower layers count as complete.
    if (isPositionMade(madeFlags(), p) || *m_curLayer < madeLayer()) return;
    const uint32_t k = *m_curLayer;
    // The rob window is opened before the two requests go out, so that it is there when recvInfo
    // hands it the opponents and the cooldown.
    if (const TreasureFormulaRecord* formula = formulaAt(k, p))
        if (auto* rob = layerModule<MysticalRob>()) rob->showMysticalWnd(formula->scrollId, k, static_cast<uint32_t>(p));
    Request(_MSG_MIBAO, ACTION_REFRESH_EQUAL).u8(k).u8(0).send(false);
    Request(_MSG_MIBAO, ACTION_MIBAO_FLUSH_TIME).send();
}

void MysticalBoard::onClickTreasureBtn() {
    swapBoard(m_screen, treasureGuard(), [] { treasure::showTreasureWnd(); });
}

void MysticalBoard::onClickTianBaoBtn() {
    // Unlike the treasure tab, this one doesn't hand over m_screen, only the other board's guard
    // and how to open it.
    openOverBoard(tianBaoGuard(), [] { TianBao::showTreasureWnd(); });
}

void MysticalBoard::onClickClose() { closeBoard(m_screen); }
