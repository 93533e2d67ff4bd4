// The material bag, window 4462: the bag's smelting materials on pages of 4 x 4 cells, up to 16 of
// them chosen with one press each, a gauge of the energy held plus the energy chosen, and the
// put-in that sends the chosen stacks into smelting.
#include "layer/eliteweapon/layouts.h"
#include "layer/eliteweapon/shadow_flare.h"

#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "layer/framework/base_package.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Looks the module up at the moment of use. The confirmation's answer arrives later, so it goes
// through here and copes with null instead of holding a pointer to the module.
ShadowFlare* module() { return layerModule<ShadowFlare>(); }

// The cells of a page must equal the side squared: places are split into pages by the first number
// and into rows and columns by the second.
constexpr int kCellsPerPage = 16, kGridSide = 4;
constexpr double kCellSize = 48;
// Added to a material's place to form its button's tag, so place 1 has tag 301. The handlers take
// the place back out of the tag and refuse anything up to 300, which includes the build-time tag
// 2.
constexpr int kButtonTagBase = 300;
constexpr double kGaugeSize = 35;
constexpr const char* kUnchosen = "img/new00002.png";
constexpr const char* kChosen = "img/new00003.png";
constexpr const char* kGaugeFill = "2.8/bagua/new28003.png";

// Below window 4462.
constexpr TagPath kPageIndicator{"2-1"};
constexpr TagPath kClose{"2-4"};
constexpr TagPath kGrid{"2-5"};
constexpr TagPath kPutIn{"2-6"};
constexpr TagPath kGaugePercent{"2-8-9-7"};
constexpr TagPath kGaugeFillImage{"2-8-9-13"};
constexpr TagPath kEnergyCount{"2-12"};
// Below a cell: its bag cell, then the material button.
constexpr TagPath kCellRoot{"1"};

// The cell of the material at place n (from 1): its page's table, then the cell.
NodePtr cellOf(const std::shared_ptr<ZUTableBox>& box, size_t n) {
    // Place 22 gives 21 / 16 = page 1 and 21 % 16 = 5, hence row 1, column 1, all counted from 0.
    // The place must be at least 1, because 0 would wrap around in the unsigned subtraction.
    auto table = box->getTable(static_cast<int>((n - 1) / kCellsPerPage));
    if (!table) return nullptr;
    const int c = static_cast<int>((n - 1) % kCellsPerPage);
    return table->cellForRowAndColumn(c / kGridSide, c % kGridSide);
}

// The tag is 2 as long as the cell is unfilled and 300 plus the place afterwards, so the caller
// has to know which state the cell is in.
std::shared_ptr<ZUButton> materialButton(const NodePtr& cell, int tag) {
    return find<ZUButton>(cell, kCellRoot.then(tag));  // left out when its picture does not resolve
}

}  // namespace

// Opens the window, wires its close and put-in buttons and fills it last, since the filling draws
// into nodes of the open window. If the screen does not open, nothing is wired or read.
void ShadowFlare::openBag() {
    if (!m_bagScreen.open<&ShadowFlare3::initControl>(Screen::How::Frameless)) return;
    // The panel carries its own close button, wired below.
    m_bagScreen.window()->setBackButtonVisibled(false);
    if (auto close = m_bagScreen.at<ZUButton>(kClose)) {
        close->setMusicPath("closeWindow.mp3");
        close->luaSetSelectorOnClicked(on<&ShadowFlare::closeBag>());
    }
    m_bagScreen.bind<&ShadowFlare::onEnterBtnClick>(kPutIn);
    setDataBag();
}

void ShadowFlare::closeBag() { m_bagScreen.close(); }

// Draws the given energy as a count of full smelts, a fill and a percentage. Callers pass the
// energy held plus what is chosen. Unless all three nodes and the fill picture are there, it
// changes none of them.
void ShadowFlare::drawGauge(int64_t total) {
    auto fill = m_bagScreen.at<ZUImage>(kGaugeFillImage);
    auto count = m_bagScreen.at<ZULabel>(kEnergyCount);
    auto percent = m_bagScreen.at<ZULabel>(kGaugePercent);
    const std::string image = RES(kGaugeFill);
    if (!fill || !count || !percent || image.empty()) return;
    total = std::max<int64_t>(total, 0);
    // Integer division, so a smelt that is only partly covered is not counted.
    count->setString(std::to_string(total / kSmeltEnergy));
    count->setColor(getColorGreen());
    count->setPosition(AUTO_POS(158, 50));
    fill->setImage(image);
    if (total < kSmeltEnergy) {
        const double f = static_cast<double>(total) / kSmeltEnergy;
        // Below one full smelt only part of the picture shows: the offset is the empty share and
        // the height the filled share of 35 units. Half full gives floor(17.5) = 17 for both, so
        // rounding can leave the two one unit short of 35.
        fill->setRealRect({{0, SY(std::floor((1 - f) * kGaugeSize))}, {SX(kGaugeSize), SY(std::floor(f * kGaugeSize))}});
    } else {
        fill->setRealRect({{0, 0}, {SX(kGaugeSize), SY(kGaugeSize)}});
    }
    // One percent for every 10 units, rounded down and not capped: 1500 shows 150% while the fill
    // simply stays full.
    percent->setString(std::to_string(total / 10) + "%");
}

// Reads the bag anew and rebuilds the pages, so earlier choices are lost. The chosen energy is
// zeroed even when the window is closed, to keep it in step with the flags.
void ShadowFlare::setDataBag() {
    m_addEnergy = 0;
    if (!m_bagScreen.isOpen()) return;
    drawGauge(m_dwEnergy.value_or(0));
    m_ShadowFlareWndMsg.reset();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const TableParser* tables = TableParser::getSingleton();
    std::vector<ShadowFlareMaterial> list;
    // Testing both singletons in the loop condition means that without either of them the list
    // stays empty and the window still gets its blank page.
    for (size_t i = 0; bag && tables && i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item || item->getIdType() == 0) continue;
        // The material table decides what appears: items without a record, or with an empty one,
        // are passed over.
        const SmeltmaterialRecord* record = tables->getSmeltmaterialByKey(item->getIdType());
        if (!record || record->itemtype_id == 0) continue;
        list.push_back({item->getID(), item->getIconID(), record->addenergy, item->getAmount(), 0});
    }
    // With no material the optional stays empty rather than holding an empty list; the press and
    // put-in handlers take that as their signal to return.
    if (!list.empty()) m_ShadowFlareWndMsg = std::move(list);
    // Asks for at least one place, so an empty bag still shows a page of blank cells.
    createBagTable(std::max<size_t>(1, m_ShadowFlareWndMsg ? m_ShadowFlareWndMsg->size() : 0));
    refreshDataToTable();
}

void ShadowFlare::setBagPageLabel() {
    auto box = m_bagScreen.at<ZUTableBox>(kGrid);
    auto label = m_bagScreen.at<ZULabel>(kPageIndicator);
    if (!box || !label) return;
    // The box counts pages from 0, the player from 1.
    label->setString(std::to_string(box->getPageIndex() + 1) + " / " + std::to_string(box->getPageCount()));
}

// Replaces the pages by new ones of blank cells. Materials are entered afterwards by
// refreshDataToTable, which relies on the buttons still having their build-time tag.
void ShadowFlare::createBagTable(size_t num) {
    auto box = m_bagScreen.at<ZUTableBox>(kGrid);
    if (!box) return;
    // Rounds up: 16 materials need (16 + 15) / 16 = 1 page, 17 need 2.
    const size_t pages = (num + kCellsPerPage - 1) / kCellsPerPage;
    // Written from the computed number, because the box still holds its old tables at this point.
    if (auto label = m_bagScreen.at<ZULabel>(kPageIndicator))
        label->setString("1 / " + std::to_string(pages));
    box->removeAllTables();
    box->setPageIndex(0);
    box->luaSetSelectorOnScrollToPrevious(on<&ShadowFlare::setBagPageLabel>());
    box->luaSetSelectorOnScrollToNext(on<&ShadowFlare::setBagPageLabel>());
    for (size_t p = 0; p < pages; ++p) {
        auto table = ZUTable::tableWithRowsAndColumns(kGridSide, kGridSide);
        for (int i = 0; i < kGridSide; ++i) {
            table->setNodeWidthForColumn(i, AUTO_W(kCellSize));
            // The width scaling is used for the height as well, so cells stay square if the screen
            // scales differently in the two directions.
            table->setNodeHeightForRow(i, AUTO_W(kCellSize));
        }
        box->addTable(table);
        table->reflashData();
        // Fills the whole page, also past the last material, so unused places show an empty frame.
        for (int c = 0; c < kCellsPerPage; ++c) {
            NodePtr cell = table->cellForRowAndColumn(c / kGridSide, c % kGridSide);
            NodePtr bagCell = ShadowFlare4::initControl();
            if (!cell || !bagCell) continue;
            bagCell->setAnchorPoint(ANCHOR_CENTER);
            bagCell->setPosition(AUTO_W(kCellSize) / 2, AUTO_W(kCellSize) / 2);
            // The last argument is the tag, the 1 that kCellRoot looks for.
            cell->addChild(bagCell, 0, 1);
        }
    }
}

// Enters the materials into freshly built cells. The button is looked up by tag 2 and then given
// its own tag, so a second run over the same cells finds no button and changes nothing.
void ShadowFlare::refreshDataToTable() {
    auto box = m_bagScreen.at<ZUTableBox>(kGrid);
    if (!box || !box->getTable(0)) return;
    const size_t count = std::max<size_t>(1, m_ShadowFlareWndMsg ? m_ShadowFlareWndMsg->size() : 0);
    for (size_t n = 1; n <= count; ++n) {
        if (!box->getTable(static_cast<int>((n - 1) / kCellsPerPage))) return;
        NodePtr cell = cellOf(box, n);
        if (!cell || !m_ShadowFlareWndMsg || n > m_ShadowFlareWndMsg->size()) continue;
        const ShadowFlareMaterial& entry = (*m_ShadowFlareWndMsg)[n - 1];
        if (entry.ucFlag) continue;
        auto button = materialButton(cell, 2);
        if (!button) continue;
        // Without an icon the button keeps tag 2 and gets no handler, so that material shows its
        // amount but cannot be chosen.
        if (const std::string icon = RES("item/" + std::to_string(entry.icon) + ".jpg"); !icon.empty()) {
            button->setTitleImage(icon);
            button->setTag(kButtonTagBase + static_cast<int>(n));
            button->luaSetSelectorOnClicked(on<&ShadowFlare::onItemBtnClick>());
        }
        if (auto amount = find<ZULabel>(button, 3))
            amount->setString(std::to_string(entry.usAmount));
    }
}

// First press on a material: chooses its whole stack. Both limits are checked before anything
// changes, so a refused press leaves picture, flag and energy as they were.
void ShadowFlare::onItemBtnClick(int tag) {
    auto box = m_bagScreen.at<ZUTableBox>(kGrid);
    if (!box || !m_ShadowFlareWndMsg || tag <= kButtonTagBase) return;
    const size_t n = static_cast<size_t>(tag - kButtonTagBase);
    const size_t chosen = static_cast<size_t>(std::count_if(m_ShadowFlareWndMsg->begin(), m_ShadowFlareWndMsg->end(),
                                                            [](const ShadowFlareMaterial& e) { return e.ucFlag; }));
    if (chosen >= kMaxChosenMaterials) {
        showMessage(L("strtul00049"));
        return;
    }
    if (n > m_ShadowFlareWndMsg->size()) return;
    ShadowFlareMaterial& entry = (*m_ShadowFlareWndMsg)[n - 1];
    // Reaching the limit exactly is refused too. The sum is made in 64 bits so that it cannot wrap
    // before the comparison.
    if (static_cast<int64_t>(m_dwEnergy.value_or(0)) + m_addEnergy + entry.energy() >= kEnergyLimit) {
        showMessage(L("strtul00065"));
        return;
    }
    NodePtr cell = cellOf(box, n);
    auto button = cell ? materialButton(cell, tag) : nullptr;
    if (!button) return;
    if (const std::string image = RES(kChosen); !image.empty()) {
        button->setBackgroundImage(image);
        // The handler swap makes the button a toggle: the next press goes to onItemBtnTwoClick,
        // which puts this handler back.
        button->luaSetSelectorOnClicked(on<&ShadowFlare::onItemBtnTwoClick>());
        entry.ucFlag = 1;
    }
    m_addEnergy += entry.energy();
    drawGauge(static_cast<int64_t>(m_dwEnergy.value_or(0)) + m_addEnergy);
}

// Second press: takes the material out again, the mirror of onItemBtnClick. No limit is checked,
// since the total can only fall.
void ShadowFlare::onItemBtnTwoClick(int tag) {
    auto box = m_bagScreen.at<ZUTableBox>(kGrid);
    if (!box || !m_ShadowFlareWndMsg || tag <= kButtonTagBase) return;
    const size_t n = static_cast<size_t>(tag - kButtonTagBase);
    if (n > m_ShadowFlareWndMsg->size()) return;
    ShadowFlareMaterial& entry = (*m_ShadowFlareWndMsg)[n - 1];
    NodePtr cell = cellOf(box, n);
    auto button = cell ? materialButton(cell, tag) : nullptr;
    if (!button) return;
    if (const std::string image = RES(kUnchosen); !image.empty()) {
        button->setBackgroundImage(image);
        button->luaSetSelectorOnClicked(on<&ShadowFlare::onItemBtnClick>());
        entry.ucFlag = 0;
    }
    // Held at 0 or above, so the gauge never drops below the energy held.
    m_addEnergy = std::max<int64_t>(0, m_addEnergy - entry.energy());
    drawGauge(static_cast<int64_t>(m_dwEnergy.value_or(0)) + m_addEnergy);
}

// The ids come in bag order, not in the order of the presses; with no list the result is empty.
std::vector<uint32_t> ShadowFlare::chosenIds() const {
    std::vector<uint32_t> ids;
    if (!m_ShadowFlareWndMsg) return ids;
    for (const ShadowFlareMaterial& e : *m_ShadowFlareWndMsg)
        if (e.ucFlag) ids.push_back(e.id);
    return ids;
}

void ShadowFlare::onEnterBtnClick() {
    if (!m_ShadowFlareWndMsg) return;
    const std::vector<uint32_t> ids = chosenIds();
    if (ids.empty()) {
        showMessage(L("strtul00050"));
        return;
    }
    // The first put-in asks for confirmation; once the question has been shown, later presses send
    // at once, whatever the answer was.
    if (!m_isFirstOpenWnd) {
        // Spent only when the question shows, so no press puts materials in unasked.
        m_isFirstOpenWnd = askYesNo(L("strtul00069"), [] {
            if (auto* m = module()) m->onEnterBtnClickTwo(1);
        });
        return;
    }
    sendEnterSmeltMsg(ids);
}

// Runs when the question is answered. The ids are gathered again instead of being kept from the
// press, because the choice may have changed or the list been rebuilt in the meantime.
void ShadowFlare::onEnterBtnClickTwo(int tag) {
    if (tag != 1 || !m_ShadowFlareWndMsg) return;
    const std::vector<uint32_t> ids = chosenIds();
    if (ids.empty()) {
        showMessage(L("strtul00050"));
        return;
    }
    sendEnterSmeltMsg(ids);
}
