/*
 * Draws the heavenly board, steps it between layers and sends its make requests. The layer and the
 * made slots are read through a pointer to a record owned by the treasure-making module, which
 * updates it and then calls TianBao_refreshWndAfterBuy. Opening checks the gates, builds the
 * window, removes the one on top and only then draws. A slot tap stores the position that sendMake
 * and onekey_sendMake use later, when the making window calls them. The layer on view, m_curLayer,
 * may be lower than the layer in the record.
 */
#include "layer/treasure/tian_bao.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "layer/equipment/equipment.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/mystical.h"
#include "layer/treasure/treasure.h"
#include "layer/treasure/treasure_tabs.h"

using namespace layered_board;

LAYER_MODULE_NAMED(TianBaoBoard, "TianBao");

namespace {

// Null while the module is not loaded; the face functions below then do nothing.
TianBaoBoard* module() { return layerModule<TianBaoBoard>(); }

constexpr BoardLook kLook{kTianBaoWndTag, "2.5/tianbao/new01216.png", "2.5/tianbao/new01216.png", nullptr, true};
// A made slot gives 1200 on layer 1 and 1200 + 200 = 1400 on layer 2.
constexpr int64_t kFirstLayerLife = 1200, kLifePerLayerAbove = 200;  // a made slot's life
constexpr int kGlowGroup = 1015;
constexpr double kLifeFontSize = 12;
constexpr ZUSize kHelpPanel{300, 140};
constexpr uint32_t kTopLayerOfUpButton = 2;

const TreasureFormulaRecord* formulaAt(int64_t layer, int position) {
    const TableParser* tables = TableParser::getSingleton();
    // The keys of layer 1 begin after the first twelve: slot 1 of layer 1 is 1 x 12 + 1 = 13, and
    // slot 1 of layer 2 is 25. The treasure-making board counts differently, from key 1, so the
    // two formulas cannot be exchanged.
    const int64_t key = layer * kSlots + position;
    return tables && key > 0 ? tables->getTianBaoFormula(static_cast<uint32_t>(key)) : nullptr;
}

const TreasureEffectRecord* effectAt(int64_t layer, int line) {
    const TableParser* tables = TableParser::getSingleton();
    // Lines count from 1 and the base table from 0. A line below 1 would index outside the table,
    // so callers must pass 1 to kLines.
    const int64_t key = kMakingEffectBase[static_cast<size_t>(line - 1)] + (layer - 1) * kLines;
    return tables && key > 0 ? tables->getTianBaoEffect(static_cast<uint32_t>(key)) : nullptr;
}

const MakingBoard kBoard{formulaAt, effectAt, &TianBaoBoard::isMake,
                         [](int64_t layer) { return kFirstLayerLife + kLifePerLayerAbove * (layer - 1); }, kGlowGroup,
                         kLifeFontSize};

// The board at its current layer, in the order the layer buttons draw it.
void drawLayer(TianBaoBoard& board, bool complete) {
    board.setPliesNum();
    board.setBright(complete);
    board.setBtnImg();
    board.setHp(complete);
    board.setLineImg(complete);
}

void autoClosingNotice(const char* key) { luashowConfirmationWindow(L(key), WIN_AUTO_CLOSE); }

}  // namespace

const stTreasureMade& tianbaoINFO() {
    // Static because the caller gets a reference and the board keeps its address; a local record
    // would be gone by then.
    static const stTreasureMade kNone;
    const auto* board = layerModule<TreasureBoard>();
    return board ? board->tianbaoINFO() : kNone;
}

// ---- the face

void TianBao::showTreasureWnd() {
    if (auto* m = module()) m->showTreasureWnd();
}
void TianBao::sendMake() {
    if (auto* m = module()) m->sendMake();
}
void TianBao::onekey_sendMake() {
    if (auto* m = module()) m->onekey_sendMake();
}
void TianBao_refreshWndAfterBuy() {
    if (auto* m = module()) m->refreshWndAfterBuy();
}

// ---- loading

void TianBaoBoard::load() {
    // The treasure-making module defines this name with the same function, so closing works with
    // either module loaded.
    neighbours::define(neighbours::onClickClose, std::function<void()>(closeMakingBoard));
    if (Host* host = Host::current()) {
        host->registerEntry("TianBao_showTreasureWnd", [] { TianBao::showTreasureWnd(); });
        host->registerEntry("TianBao_treasureIsMake", entry<&TianBaoBoard::TianBao_treasureIsMake>());
    }
}

// ---- the requests

void TianBaoBoard::sendMake() {
    if (!m_curPosition) return;  // no slot tapped since the board opened
    // The layer sent is the one in the record, not m_curLayer, which can be a finished layer the
    // player is looking at.
    Request(_MSG_TREASURE, ACTION_TREASURE_MADE_SKY).u8(record().layer()).u8(*m_curPosition).send();
}

void TianBaoBoard::onekey_sendMake() {
    if (!m_curPosition) return;
    // The one-key request has another layout than the plain one: a leading zero byte, then layer
    // and position as u32 instead of u8.
    Request(_MSG_TREASURE, ACTION_TREASURE_MADEFAST_SKY).u8(0).u32(record().layer()).u32(*m_curPosition).send();
}

void TianBaoBoard::TianBao_treasureIsMake() {
    if (LuaReCall* recall = LuaReCall::getSingleton()) recall->setnID(treasureStateAnswer(tianbaoINFO()));
}

// ---- the board

std::shared_ptr<ZUWindow> TianBaoBoard::initControl() { return newBoardWindow(kLook); }

void TianBaoBoard::releaseControl() { wndCloss(); }

void TianBaoBoard::wndCloss() {
    // Forgetting the position makes sendMake and onekey_sendMake do nothing until a slot is tapped
    // again.
    m_curLayer.reset();
    m_curPosition.reset();
}

void TianBaoBoard::showTreasureWnd() {
    IS_SHOW_WND = true;  // a refused opening leaves the tab usable
    if (CLIENT_VERSION() < kTianBaoVersion) {
        autoClosingNotice("str6194");
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // Below the level the notice appears and nothing has been closed yet, so the board whose tab
    // was pressed stays. With no hero loaded the level is not tested.
    if (hero && hero->getLeval() < kTianBaoLevel) {
        autoClosingNotice("strdov00066");
        return;
    }
    m_screen.forget();  // a board standing keeps its place: the new one goes over it
    if (m_screen.open<&TianBaoBoard::inPlaceOfTop, &TianBaoBoard::releaseControl>(Screen::How::Frameless))
        ControlOperating();
}

// The board takes the place of the window on top. It is built before that window goes, so that a
// failed build keeps it.
std::shared_ptr<ZUWindow> TianBaoBoard::inPlaceOfTop() {
    auto wnd = initControl();
    if (!wnd) return nullptr;
    // The top window, whichever it is: the board whose tab was pressed, or what stands on top when
    // the global entry opens the board.
    POP_TOP_CTRL();
    // Lowered only once the window exists. After a failed build it is still true from
    // showTreasureWnd, so the tab can be pressed again.
    IS_SHOW_WND = false;
    setOtherGuards(&IS_SHOW_WND);
    // The record is updated in place, so the pointer sees each later show without being set again.
    m_stTreasureMade = &tianbaoINFO();
    return wnd;
}

void TianBaoBoard::ControlOperating() {
    if (!m_screen.isOpen()) return;
    // Goes back to the record's layer on each opening and each update, even if a lower layer was
    // on view.
    m_curLayer = record().layer();
    const Hero* hero = Hero::getSingleton();
    // A hero of level 75 with layer 2 in the record is an example: the board is first drawn at
    // layer 2, then stepped down to layer 1.
    const bool belowUpperLevel = hero && hero->getLeval() < kTianBaoUpperLevel && *m_curLayer > 1;
    for (const TagPath& button : {kShopButton, kHelpButton, kDownButton, kUpButton})
        m_screen.bind<&TianBaoBoard::onClickTreasure>(button);
    setLayerButtonLook(m_screen.at<ZUButton>(kUpButton), !belowUpperLevel, false);
    setLayerButtonLook(m_screen.at<ZUButton>(kDownButton), *m_curLayer <= 1, true);
    m_screen.bind<&TianBaoBoard::onClickTreasureBtn>(kTreasureTab);
    m_screen.bind<&TianBaoBoard::onClickMysticalBtn>(kMysticalTab);
    m_screen.bind<&TianBaoBoard::onClickClose>(kCloseButton);
    drawLayer(*this, false);
    // Below level 80 the layer under the current one shows, complete.
    if (belowUpperLevel) onClickTreasure(kDownTag);
}

void TianBaoBoard::refreshWndAfterBuy() {
    if (!m_screen.isOpen()) return;
    // Taken again because the pointer may date from a time when the treasure-making module was not
    // loaded, and would then still lead to the empty record.
    m_stTreasureMade = &tianbaoINFO();
    ControlOperating();
}

// Bits count from 0 and slots from 1, so bit 0 is slot 1.
bool TianBaoBoard::getBright(int bit) const { return isPositionMade(record().flags(), bit + 1); }

bool TianBaoBoard::isBright(int line) const {
    // The result of litLines is indexed by the line number itself, so a line outside 1 to kLines
    // must be turned away before the lookup.
    if (line < 1 || line > kLines) return false;
    return litLines(kMakingOrder, record().flags(), false)[static_cast<size_t>(line)];
}

bool TianBaoBoard::isMake(uint32_t formulaType) {
    const TableParser* tables = TableParser::getSingleton();
    const FormulaTypeRecord* type = tables ? tables->getFormulaTypeByKey(formulaType) : nullptr;
    // The bag is not consulted: a known type with a first material answers false however much of
    // it is held. The treasure-making board compares counts at this point.
    return !type || type->material1 == 0;  // a formula type the host does not know is not covered
}

void TianBaoBoard::setPliesNum() {
    if (m_curLayer) drawLayerNumber(m_screen.window(), *m_curLayer);
}

void TianBaoBoard::setBright(bool complete) {
    if (m_curLayer) drawMakingHeads(m_screen.window(), *m_curLayer, record().flags(), complete, kBoard);
}

void TianBaoBoard::setBtnImg() {
    if (m_curLayer) drawMakingSlots(m_screen.window(), *m_curLayer, kBoard, on<&TianBaoBoard::onClickMake>());
}

void TianBaoBoard::setBtnName() {
    if (m_curLayer) drawMakingNames(m_screen.window(), *m_curLayer, kBoard);
}

void TianBaoBoard::setHp(bool complete) {
    if (m_curLayer) drawMakingLife(m_screen.window(), *m_curLayer, record().flags(), complete, kBoard);
}

void TianBaoBoard::setLineImg(bool complete) {
    // Needs no m_curLayer, since the connectors depend only on the flags, or on complete.
    drawConnectors(m_screen.window(), litLines(kMakingOrder, record().flags(), complete));
}

void TianBaoBoard::onClickTreasure(int tag) {
    auto wnd = m_screen.window();
    if (!wnd || !m_curLayer) return;
    const stTreasureMade& made = record();
    switch (tag) {
        case kShopTag: treasure::openTreasureShop(); break;
        case kHelpTag: showHelpPanel(wnd, kHelpPanel.width, kHelpPanel.height, "strdov00065"); break;
        case kDownTag:
            stepLayerDown(wnd, m_curLayer, made.layer(), [this](bool complete) { drawLayer(*this, complete); });
            break;
        case kUpTag: {
            const Hero* hero = Hero::getSingleton();
            // Tests the record's layer and not the one on view. A hero of level 75 with layer 2 in
            // the record gets the notice when pressing up from layer 1, and the view stays there.
            if (hero && made.ucLayer && hero->getLeval() < kTianBaoUpperLevel && *made.ucLayer > 1) {
                autoClosingNotice("strke000064");
                return;
            }
            stepLayerUp(wnd, m_curLayer, made.layer(), kTopLayerOfUpButton,
                        [this](bool complete) { drawLayer(*this, complete); });
            break;
        }
        default: break;
    }
}

void TianBaoBoard::onClickMake(int tag) {
    // Both layers are passed, the one on view and the record's, because the flags describe only
    // the record's layer.
    const auto position = makeablePosition(tag, m_curLayer, record().flags(), record().layer());
    if (!position) return;
    if (const TreasureFormulaRecord* formula = formulaAt(*m_curLayer, *position))
        open_EquiptMakeScreenEx(formula->scrollId, static_cast<int>(*m_curLayer), formula->photoId, true);
    // Stored even if the table has no formula and no making window opened. The making window's
    // buttons carry no slot of their own: they call sendMake, which reads this value.
    m_curPosition = static_cast<uint32_t>(*position);
}

void TianBaoBoard::onClickTreasureBtn() {
    swapBoard(m_screen, treasureGuard(), [] { treasure::showTreasureWnd(); });
}

void TianBaoBoard::onClickMysticalBtn() {
    swapBoard(m_screen, mysticalGuard(), [] { Mystical::showTreasureWnd(); });
}

void TianBaoBoard::onClickClose() { closeBoard(m_screen); }
