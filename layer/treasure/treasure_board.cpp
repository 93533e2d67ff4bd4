/*
 * Keeps the state of two boards and draws one of them, the treasure-making board. recvTreasureInfo
 * stores each show reply, in m_stTreasureMade for this board or in m_stTianBaoMade for the
 * heavenly one, and redraws the board concerned if it is open. The make requests take their layer
 * from that state and their slot from the last tap, so sending changes nothing by itself: the
 * board changes when a show arrives. m_curLayer is only the layer on view and may be lower than
 * the made one.
 */
#include "layer/treasure/treasure_board.h"

#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/net/message_center.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/mystical.h"
#include "layer/treasure/tian_bao.h"
#include "layer/treasure/treasure.h"
#include "layer/treasure/treasure_tabs.h"

using namespace layered_board;

LAYER_MODULE_NAMED(TreasureBoard, "treasure");

namespace {

TreasureBoard* module() { return layerModule<TreasureBoard>(); }

constexpr BoardLook kLook{kTreasureWndTag, "img/new00271.png", "img/new00271.png", "1.6/formula/new00882.png", true};
// On layer 3, for example, each made slot gives 600.
constexpr int kLifePerLayer = 200;  // a made slot's life, times the layer
constexpr int kHaloGroup = 1027;
constexpr double kLifeFontSize = 12;
constexpr ZUSize kHelpPanel{300, 140};

const TreasureFormulaRecord* formulaAt(int64_t layer, int position) {
    const TableParser* tables = TableParser::getSingleton();
    // Keys run from 1 with twelve a layer: slot 5 of layer 2 is 5 + 12 = 17. For a layer of 0 the
    // result is 0 or less, and the test below keeps it from wrapping round in the unsigned cast.
    const int64_t key = position + (layer - 1) * kSlots;
    return tables && key > 0 ? tables->getTreasureFormula(static_cast<uint32_t>(key)) : nullptr;
}

const TreasureEffectRecord* effectAt(int64_t layer, int line) {
    const TableParser* tables = TableParser::getSingleton();
    // Each layer moves the key on by kLines from the base of the line. Lines count from 1, hence
    // the - 1 for the table index.
    const int64_t key = kMakingEffectBase[static_cast<size_t>(line - 1)] + (layer - 1) * kLines;
    return tables && key > 0 ? tables->getTreasureEffect(static_cast<uint32_t>(key)) : nullptr;
}

const MakingBoard kBoard{formulaAt, effectAt, &TreasureBoard::isMake,
                         [](int64_t layer) -> int64_t { return kLifePerLayer * layer; }, kHaloGroup, kLifeFontSize};

// The board at its current layer, in the order the layer buttons draw it.
void drawLayer(TreasureBoard& board, bool complete) {
    board.setPliesNum();
    board.setBright(complete);
    board.setBtnImg();
    board.setHp(complete);
    board.setLineImg(complete);
}

// Reads a show reply's layer and flags; nothing when the reply is cut short.
std::optional<stTreasureMade> readMade(ZUDataTransStream& s) {
    stTreasureMade made;
    // Layer first, then flags, as they stand in the reply. The check comes after both reads, so
    // the caller gets either a full pair or nothing and never overwrites half of its state.
    made.ucLayer = s.readByte();
    made.dwFlag = s.readInt();
    if (s.isShort()) return std::nullopt;
    return made;
}

}  // namespace

int64_t treasureStateAnswer(const stTreasureMade& made) {
    if (!made.ucLayer || !made.dwFlag) return 0;
    // Packs both values into one number: layer 2 with flags 5 gives 2 + 50 = 52. The last digit is
    // the layer as long as layers stay below 10. The flags are widened before multiplying, because
    // ten times a large 32-bit value would overflow. An answer of 0 stands for a state not yet
    // received.
    return static_cast<int64_t>(*made.ucLayer) + 10 * static_cast<int64_t>(*made.dwFlag);
}

// The added entry makes an empty bag count as one entry instead of none.
int64_t bagPagesFor(size_t entries) { return pageCountFor(static_cast<int64_t>(entries) + 1, kBagCellsPerPage); }

// ---- the face

void treasure::showTreasureWnd() {
    if (auto* m = module()) m->showTreasureWnd();
}
void treasure::openTreasureShop() {
    if (auto* m = module()) m->openTreasureShop();
}
void treasure::sendMake() {
    if (auto* m = module()) m->sendMake();
}
void treasure::onekey_sendMake() {
    if (auto* m = module()) m->onekey_sendMake();
}

// ---- loading

void TreasureBoard::load() {
    LAYER_NAME_IN(ACTION_TREASURE_MADE, _MSG_TREASURE);
    LAYER_NAME_IN(ACTION_TREASURE_SHOW, _MSG_TREASURE);
    LAYER_NAME_IN(ACTION_TREASURE_MADEFAST, _MSG_TREASURE);
    LAYER_NAME_IN(ACTION_TREASURE_MADE_SKY, _MSG_TREASURE);
    LAYER_NAME_IN(ACTION_TREASURE_SHOW_SKY, _MSG_TREASURE);
    LAYER_NAME_IN(ACTION_TREASURE_MADEFAST_SKY, _MSG_TREASURE);
    LAYER_NAME_IN(ITEMACT_SELL_TREASURE, _MSG_ITEM);
    LAYER_NAME_IN(MSG_SHOP_SEND_GOODSINFO, _MSG_SHOP);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&TreasureBoard::recvTreasureInfo>(), _MSG_TREASURE, 0, nullptr);
    neighbours::define(neighbours::onClickClose, std::function<void()>(closeMakingBoard));
    // The host entry registered below calls this by its neighbour name, so both ways in end at the
    // same function, which must therefore be defined under that name.
    neighbours::define(neighbours::treasure_refreshWndAfterBuy, std::function<void()>(refreshBoardsAfterBuy));
    if (Host* host = Host::current()) {
        host->registerEntry("treasure_treasureIsMake", entry<&TreasureBoard::treasure_treasureIsMake>());
        host->registerEntry("treasure_showTreasureWnd", [] { treasure::showTreasureWnd(); });
        host->registerEntry("treasure_refreshWndAfterBuy", [] { neighbours::call(neighbours::treasure_refreshWndAfterBuy); });
        host->registerEntry("TreasureReshowBagWnd", entry<&TreasureBoard::onClickTreasureBag>());
    }
}

// ---- the protocol

void TreasureBoard::recvTreasureInfo() {
    // Comes before any reading, so that the busy indicator goes away even for an empty, short or
    // unknown reply.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    // A sub-action read from a body that is too short means nothing and must not reach the
    // comparisons.
    if (s->isShort()) return;
    if (sub == ACTION_TREASURE_SHOW) {
        auto made = readMade(*s);
        if (!made) return;
        m_stTreasureMade = *made;
        // The state is stored even while the board is closed; the next opening then draws from it.
        if (m_screen.isOpen()) refreshFromState();
    } else if (sub == ACTION_TREASURE_SHOW_SKY) {
        auto made = readMade(*s);
        if (!made) return;
        m_stTianBaoMade = *made;  // written in place: the heavenly board holds this record
        TianBao_refreshWndAfterBuy();
    } else {
        subActionNotHandled();
    }
}

void TreasureBoard::sendMake() {
    if (!m_curPosition) return;  // no slot tapped since the board opened
    // Sends the made layer, not the layer on view. Layer and slot go as single bytes, while the
    // one-key request below sends them as u32 after a zero byte.
    Request(_MSG_TREASURE, ACTION_TREASURE_MADE).u8(m_stTreasureMade.layer()).u8(*m_curPosition).send();
}

void TreasureBoard::onekey_sendMake() {
    if (!m_curPosition) return;
    Request(_MSG_TREASURE, ACTION_TREASURE_MADEFAST).u8(0).u32(m_stTreasureMade.layer()).u32(*m_curPosition).send();
}

void TreasureBoard::treasure_treasureIsMake() {
    if (LuaReCall* recall = LuaReCall::getSingleton()) recall->setnID(treasureStateAnswer(m_stTreasureMade));
}

// ---- the board

std::shared_ptr<ZUWindow> TreasureBoard::initControl() { return newBoardWindow(kLook); }

void TreasureBoard::releaseControl() { wndCloss(); }

void TreasureBoard::wndCloss() {
    // Runs when the board is released. The bag listing is dropped along with the view, but the
    // made state stays for the next opening.
    m_curLayer.reset();
    m_curPosition.reset();
    mTreasureBagInfo.clear();
    mTreasureTagToId.clear();
}

void TreasureBoard::showTreasureWnd() {
    IS_SHOW_WND = false;
    // Passes its own guard as the one to leave out, since it has just been lowered for the board
    // now opening.
    setOtherGuards(&IS_SHOW_WND);
    m_screen.forget();  // a board standing keeps its place: the new one goes over it
    if (m_screen.open<&TreasureBoard::initControl, &TreasureBoard::releaseControl>(Screen::How::Frameless))
        ControlOperating();
}

void TreasureBoard::ControlOperating() {
    if (!m_screen.isOpen()) return;
    // Draws first and binds the shop, help and layer buttons itself; the bindings that follow are
    // those an update need not repeat.
    refreshFromState();
    m_screen.bind<&TreasureBoard::onClickTreasureBag>(kBagButton);
    m_screen.bind<&TreasureBoard::onClickMysticalBtn>(kMysticalTab);
    m_screen.bind<&TreasureBoard::onClickTianBaoBtn>(kTianBaoTab);
    m_screen.bind<&TreasureBoard::onClickClose>(kCloseButton);
}

void TreasureBoard::refreshFromState() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The view jumps to the made layer whenever a show arrives. A player looking at layer 1 of 3
    // is taken to layer 3.
    const uint32_t top = m_stTreasureMade.layer();
    m_curLayer = top;
    for (const TagPath& button : {kShopButton, kHelpButton, kDownButton, kUpButton})
        m_screen.bind<&TreasureBoard::onClickTreasure>(button);
    drawLayerButtons(wnd, *m_curLayer, top, kTreasureTopLayer);
    drawLayer(*this, false);
}

// Bit 0 stands for slot 1.
bool TreasureBoard::getBright(int bit) const { return isPositionMade(m_stTreasureMade.flags(), bit + 1); }

bool TreasureBoard::isBright(int line) const {
    // The array is indexed by the line number itself, so numbers outside 1 to kLines must not get
    // that far.
    if (line < 1 || line > kLines) return false;
    return litLines(kMakingOrder, m_stTreasureMade.flags(), false)[static_cast<size_t>(line)];
}

bool TreasureBoard::isMake(uint32_t formulaType) {
    const TableParser* tables = TableParser::getSingleton();
    const FormulaTypeRecord* type = tables ? tables->getFormulaTypeByKey(formulaType) : nullptr;
    if (!type || type->material1 == 0) return true;  // a formula type the host does not know is not covered
    // Holding exactly the number needed is enough: with 3 needed, 2 held answers false and 3
    // answers true.
    return bagCountOf(type->material4) >= type->material_num4;
}

void TreasureBoard::setPliesNum() {
    if (m_curLayer) drawLayerNumber(m_screen.window(), *m_curLayer);
}

void TreasureBoard::setBright(bool complete) {
    if (m_curLayer) drawMakingHeads(m_screen.window(), *m_curLayer, m_stTreasureMade.flags(), complete, kBoard);
}

void TreasureBoard::setBtnImg() {
    if (m_curLayer) drawMakingSlots(m_screen.window(), *m_curLayer, kBoard, on<&TreasureBoard::onClickMake>());
}

void TreasureBoard::setBtnName() {
    if (m_curLayer) drawMakingNames(m_screen.window(), *m_curLayer, kBoard);
}

void TreasureBoard::setHp(bool complete) {
    if (m_curLayer) drawMakingLife(m_screen.window(), *m_curLayer, m_stTreasureMade.flags(), complete, kBoard);
}

void TreasureBoard::setLineImg(bool complete) {
    // The connectors depend on the flags alone, so no layer on view is required.
    drawConnectors(m_screen.window(), litLines(kMakingOrder, m_stTreasureMade.flags(), complete));
}

void TreasureBoard::onClickTreasure(int tag) {
    auto wnd = m_screen.window();
    if (!wnd || !m_curLayer) return;
    const uint32_t top = m_stTreasureMade.layer();
    switch (tag) {
        case kShopTag: openTreasureShop(); break;
        case kHelpTag: showHelpPanel(wnd, kHelpPanel.width, kHelpPanel.height, "str6164"); break;
        // The callback draws whatever m_curLayer then holds, so the step has to change the layer
        // before calling it. The value handed over says whether the layer is drawn complete or by
        // its flags.
        case kDownTag: stepLayerDown(wnd, m_curLayer, top, [this](bool complete) { drawLayer(*this, complete); }); break;
        case kUpTag:
            stepLayerUp(wnd, m_curLayer, top, kTreasureTopLayer, [this](bool complete) { drawLayer(*this, complete); });
            break;
        default: break;
    }
}

void TreasureBoard::onClickMake(int tag) {
    // The flags belong to the made layer only, which is why the layer on view is passed along with
    // it.
    const auto position = makeablePosition(tag, m_curLayer, m_stTreasureMade.flags(), m_stTreasureMade.layer());
    if (!position) return;
    if (const TreasureFormulaRecord* formula = formulaAt(*m_curLayer, *position))
        open_EquiptMakeScreenEx(formula->scrollId, static_cast<int>(*m_curLayer), formula->photoId, false);
    // The position is kept for sendMake and onekey_sendMake, which the making window calls without
    // naming a slot. It is stored even when the formula is not found.
    m_curPosition = static_cast<uint32_t>(*position);
}

void TreasureBoard::onClickMysticalBtn() {
    // Tested before the swap, so a client that is too old keeps the board it has.
    if (CLIENT_VERSION() < kTreasureMerchantVersion) {
        showMessage(L("str30356"));
        return;
    }
    swapBoard(m_screen, mysticalGuard(), [] { Mystical::showTreasureWnd(); });
}

void TreasureBoard::onClickTianBaoBtn() {
    // Opened over this board instead of swapped with it. TianBao::showTreasureWnd can refuse for
    // version or level, and it removes the window on top itself once its own is built. Closing
    // this board first would leave the player with none after a refusal.
    openOverBoard(tianBaoGuard(), [] { TianBao::showTreasureWnd(); });
}

void TreasureBoard::onClickClose() { closeBoard(m_screen); }

void TreasureBoard::refreshWndAfterBuy() {
    // Unlike refreshFromState this keeps the layer on view. With layer 3 made and layer 1 on view,
    // layer 1 is redrawn as complete. The layer number and the connectors are not drawn again.
    if (!m_screen.isOpen() || !m_curLayer) return;
    // A lower layer is complete: it is drawn so, as the layer buttons draw it.
    const bool complete = *m_curLayer < m_stTreasureMade.layer();
    setBright(complete);
    setBtnImg();
    setHp(complete);
}
