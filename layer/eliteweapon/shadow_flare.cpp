/*
 * Runs the elite weapon's window 4461: sends its requests, reads the replies and keeps the state
 * that the window's two pages show. A reply passes the gate in `processChargeMsg`, then
 * `readReply` stores its values and calls the matching refresh. The first reply brings the record
 * and opens the window; the second page opens only once the smelting info has arrived. Optional
 * fields mean "not received yet" when unset, and closing the window unsets them, so a late reply
 * finds the gate shut.
 */
#include "layer/eliteweapon/shadow_flare.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/sys/scheduler.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/particle.h"
#include "host/kit/widgets.h"
#include "layer/eliteweapon/eliteweapon.h"
#include "layer/eliteweapon/layouts.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"

#include <algorithm>
#include <cmath>
#include <array>

LAYER_MODULE(ShadowFlare);

namespace {

ShadowFlare* module() { return layerModule<ShadowFlare>(); }

constexpr std::array<const char*, 2> kTabTitles = {"2.8/bagua/new00287.pn", "2.8/bagua/new28007.pn"};
constexpr const char* kWindowTitle = "2.8/bagua/new00286.png";
constexpr const char* kHelpImage = "img/new00875.png";
// The run skips strtul00065, which the material bag shows when a choice would reach the energy
// limit.
constexpr std::array<const char*, 7> kHelpTexts = {"strtul00060", "strtul00061", "strtul00062", "strtul00063",
                                                   "strtul00064", "strtul00066", "strtul00067"};
// The one attribute type that `getZhanli` counts once; the others count four times.
constexpr uint32_t kEliteDamage = 4891;

// The first condition row's image by the hero's profession (1 to 5).
constexpr std::array<const char*, 5> kProfessionImages = {"img/new00627.png", "img/new00630.png", "img/new00629.png",
                                                          "img/new00628.png", "2.0/begin/new01013.png"};

// For requests that are a sub-action and nothing more. Putting materials in carries a body, so
// `sendEnterSmeltMsg` builds its own.
void send(uint32_t subAction) { Request(_MSG_WINGSFANTASY, subAction).send(); }

// Unsigned subtraction that stops at 0: 5 less 3 gives 2, but 3 less 5 gives 0 instead of wrapping
// to a number above four billion.
uint32_t floorSub(uint32_t v, uint32_t by) { return v > by ? v - by : 0; }

// Below window 4461: its pages.
constexpr TagPath kElitePages{"1"};

}  // namespace

// Reads nine integers, a count byte and that many attributes, in exactly this order. Gives nothing
// when the stream runs short or the count is above `kMaxEliteAttributes`, so callers can keep the
// record they have.
std::optional<stShadowFlareData> stShadowFlareData::initWithStream(ZUDataTransStream& s) {
    stShadowFlareData r;
    r.nActivateFlag = s.readInt();
    r.nMagicData = s.readInt();
    r.nEliteLev = s.readInt();
    r.nNeedLev = s.readInt();
    r.dwCoahuilite = s.readInt();
    r.dwEliteCurExp = s.readInt();
    r.dwEliteMaxExp = s.readInt();
    r.dwCostCoahuilite = s.readInt();
    r.dwCostMoney = s.readInt();
    r.ucAmonut = static_cast<uint8_t>(s.readByte());
    // The count is checked before it is used to read attributes.
    if (s.isShort() || r.ucAmonut > kMaxEliteAttributes) return std::nullopt;
    const size_t read = readRecords(s, r.ucAmonut, r.stAttrInfo, [](ZUDataTransStream& in) {
        stEliteWeaponsAttr a;
        a.nAttrType = in.readInt();
        a.nAttrData = in.readInt();
        return a;
    });
    // A stream that ends among the attributes drops the whole record, so `ucAmonut` agrees with
    // the number of attributes read.
    if (read != r.ucAmonut || s.isShort()) return std::nullopt;
    return r;
}

void ShadowFlare::load() {
    LAYER_NAME_IN(WINGFANTASYTYPE_ELITEWEAPONSINFO, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_ELITEACTIVATE, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_ELITEUPGRADE, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_MATERRIALSMELT, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SMELTINFO, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SMELTCOSTMONEY, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SMELTCOSTEMONEY, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SMELTSPEEDUP, _MSG_WINGSFANTASY);
    LAYER_NAME_IN(WINGFANTASYTYPE_SMELTEND, _MSG_WINGSFANTASY);
}

// ---- requests

void ShadowFlare::sendOpenShadowFlareMsg() { send(WINGFANTASYTYPE_ELITEWEAPONSINFO); }
void ShadowFlare::sendActivateShadowFlareMsg() { send(WINGFANTASYTYPE_ELITEACTIVATE); }
void ShadowFlare::sendUpdateShadowFlareMsg() { send(WINGFANTASYTYPE_ELITEUPGRADE); }
void ShadowFlare::sendOpenSmeltinfoMsg() { send(WINGFANTASYTYPE_SMELTINFO); }
void ShadowFlare::sendMoneySmeltMsg() { send(WINGFANTASYTYPE_SMELTCOSTMONEY); }
void ShadowFlare::sendEmoneySmeltinfoMsg() { send(WINGFANTASYTYPE_SMELTCOSTEMONEY); }
void ShadowFlare::sendJiasuSmeltinfoMsg() { send(WINGFANTASYTYPE_SMELTSPEEDUP); }

void ShadowFlare::sendEnterSmeltMsg(const std::vector<uint32_t>& itemList) {
    // An empty or oversized choice sends nothing and tells the caller nothing. Otherwise the body
    // is the count in one byte, then each item id in four: for 1001 and 1003 that is 2, 1001,
    // 1003.
    if (itemList.empty() || itemList.size() > kMaxChosenMaterials) return;
    Request r(_MSG_WINGSFANTASY, WINGFANTASYTYPE_MATERRIALSMELT);
    r.u8(static_cast<uint32_t>(itemList.size()));
    for (uint32_t id : itemList) r.u32(id);
    r.send();
}

// ---- replies

void ShadowFlare::processChargeMsg(uint32_t usAction, ZUDataTransStream& dt) {
    // The numbers of the module's replies form one range, with the weapon's info lowest and the
    // end of smelting highest; other sub-actions are ignored here.
    if (usAction < WINGFANTASYTYPE_ELITEWEAPONSINFO || usAction > WINGFANTASYTYPE_SMELTEND) return;
    // Replies after the first need the record of window 4461; those that compute with the
    // smelting info need that as well.
    if (usAction != WINGFANTASYTYPE_ELITEWEAPONSINFO && !m_ShadowFlareData) return;
    const bool needsSmeltInfo = usAction == WINGFANTASYTYPE_MATERRIALSMELT ||
                                usAction == WINGFANTASYTYPE_SMELTCOSTMONEY || usAction == WINGFANTASYTYPE_SMELTSPEEDUP;
    // This asks whether the energy has been received, not whether it is zero: a held 0 passes.
    // `readReply` dereferences `m_dwEnergy` and the record without checks of its own and relies on
    // this gate.
    if (needsSmeltInfo && !m_dwEnergy) return;
    readReply(usAction, dt);
}

// Each case that reads the stream does so into locals or a fresh record and returns if it was
// short, before storing anything. A cut-off reply therefore leaves the old state whole. To keep
// that, put new fields before the `isShort` check.
void ShadowFlare::readReply(uint32_t usAction, ZUDataTransStream& dt) {
    Host* host = Host::current();
    const double now = host ? host->scheduler().now() : 0;
    switch (usAction) {
        case WINGFANTASYTYPE_ELITEWEAPONSINFO: {
            std::optional<stShadowFlareData> record = stShadowFlareData::initWithStream(dt);
            if (!record) return;
            // The record has to be stored before the window is shown, since showing it ends by
            // filling in the data.
            m_ShadowFlareData = std::move(record);
            showShadowFlareWnd();
            return;
        }
        case WINGFANTASYTYPE_ELITEACTIVATE:
            // The activation case reads nothing from the reply. The new level and the price are
            // worked out here, and the price is the same number that `getItemText` shows as the
            // amount needed.
            m_ShadowFlareData->nEliteLev = 1;
            m_ShadowFlareData->dwCoahuilite = floorSub(m_ShadowFlareData->dwCoahuilite, WINGFANTASYTYPE_NUM);
            jihuoFun();
            return;
        case WINGFANTASYTYPE_ELITEUPGRADE: {
            // A copy, because the record is replaced below and both the level and the experience
            // are compared with the old ones.
            const stShadowFlareData old = *m_ShadowFlareData;
            std::optional<stShadowFlareData> record = stShadowFlareData::initWithStream(dt);
            if (!record) return;
            m_ShadowFlareData = std::move(record);
            const uint32_t level = m_ShadowFlareData->nEliteLev;
            const bool rose = level > old.nEliteLev;
            // Levels go in groups of twenty, and the message comes on reaching the first level of
            // a new group. Level 21 gives (21 + 19) / 20 = 2 and level 41 gives 3; level 1 is left
            // out by the first test.
            if (rose && level > 20 && level % 20 == 1)
                showMessage(formatTextKey("strtul00057", static_cast<int64_t>((level + 19) / 20)));
            if (rose) showSuccessEffect();
            // The experience gained. On a rise it is what was missing from the old level plus what
            // the new one already holds: 80 of 100 before and 15 after make 100 - 80 + 15 = 35.
            // Without a rise it is the plain difference. The smelting replies use the same field
            // for iron gained.
            m_addCoahuiliteNum = rose ? static_cast<int64_t>(old.dwEliteMaxExp) - old.dwEliteCurExp +
                                            m_ShadowFlareData->dwEliteCurExp
                                      : static_cast<int64_t>(m_ShadowFlareData->dwEliteCurExp) - old.dwEliteCurExp;
            UpLevelShow();
            setDataToWnd();
            refreshEmoneyData();
            return;
        }
        case WINGFANTASYTYPE_MATERRIALSMELT: {
            const uint32_t energy = dt.readInt();
            if (dt.isShort()) return;
            // Must run before `m_dwEnergy` is overwritten. Ten energy make one percent, rounded
            // down: from 0 to 1520 gives 152. Subtracting as doubles keeps a lower total from
            // wrapping around.
            const auto gain = static_cast<int64_t>(std::floor((static_cast<double>(energy) - *m_dwEnergy) / 10));
            showMessage(L("strtul00058") + "*3" + std::to_string(gain) + "%");
            m_dwEnergy = energy;
            setDataBag();
            refreshSmeltinfoWnd();
            return;
        }
        case WINGFANTASYTYPE_SMELTINFO: {
            const uint32_t crystals = dt.readInt();
            const uint32_t times = dt.readInt();
            const uint32_t energy = dt.readInt();
            const uint32_t downTime = dt.readInt();
            const uint32_t state = dt.readInt();
            if (dt.isShort()) return;
            m_nNearCrysta = crystals;
            m_nSupCostEmoneyTimes = times;
            m_dwEnergy = energy;
            m_dwDownTime = downTime;
            m_dwnFlag = state;
            // The remaining time is turned into a point on the scheduler's clock: 30 left at time
            // 50 gives 80. Whoever counts down compares with the clock and need not tick a
            // counter.
            m_downDeadline = now + downTime;
            auto pages = this->pages();
            if (!pages) return;
            // Set before the page is selected: `multiTabAction` sends a selection of page 1 back
            // to page 0 and asks the server again for as long as this flag is false.
            m_openSmeltWndFlag = true;
            pages->selectPageWithIndex(1);
            setDataToSmeltinfoWnd();
            return;
        }
        case WINGFANTASYTYPE_SMELTCOSTMONEY: {
            const uint32_t downTime = dt.readInt();
            if (dt.isShort()) return;
            m_dwDownTime = downTime;
            m_downDeadline = now + downTime;
            // The reply holds only the countdown, so the energy a smelt uses is taken off here.
            // State 1 goes together with a running deadline, and the end of smelting puts both
            // back.
            m_dwEnergy = floorSub(*m_dwEnergy, kSmeltEnergy);
            m_dwnFlag = 1;
            usedMoneyFun();
            return;
        }
        case WINGFANTASYTYPE_SMELTCOSTEMONEY:
        case WINGFANTASYTYPE_SMELTSPEEDUP:
        case WINGFANTASYTYPE_SMELTEND: {
            const uint32_t iron = dt.readInt();
            if (dt.isShort()) return;
            // The reply holds the new total, not the gain, so the difference is taken before the
            // old total is replaced: 120 held and 150 received give 30.
            m_addCoahuiliteNum = static_cast<int64_t>(iron) - m_ShadowFlareData->dwCoahuilite;
            m_ShadowFlareData->dwCoahuilite = iron;
            // This case returns early and leaves countdown and state alone, so a smelt that is
            // running goes on. It is not gated on the smelting info, hence the check that the
            // count of times is known.
            if (usAction == WINGFANTASYTYPE_SMELTCOSTEMONEY) {
                if (m_nSupCostEmoneyTimes) m_nSupCostEmoneyTimes = floorSub(*m_nSupCostEmoneyTimes, 1);
                eMoneyFun();
                return;
            }
            if (usAction == WINGFANTASYTYPE_SMELTSPEEDUP && m_nNearCrysta) m_nNearCrysta = floorSub(*m_nNearCrysta, 1);
            m_dwDownTime = 0;
            m_dwnFlag = 0;
            m_downDeadline.reset();
            // The state is already idle when this is called. The argument tells a speed-up (1)
            // from a smelt that ran to its end (2).
            usedMoneyEndFun(usAction == WINGFANTASYTYPE_SMELTSPEEDUP ? 1 : 2);
            return;
        }
        default:
            return;
    }
}

// ---- window 4461

std::shared_ptr<ZUMultiPage> ShadowFlare::pages() const { return m_screen.at<ZUMultiPage>(kElitePages); }

// Null when the window or its pages are not there, so callers must check.
NodePtr ShadowFlare::pageNode(int index) const {
    auto pages = this->pages();
    return pages ? pages->getPageWithIndex(index) : nullptr;
}

// Opens the window that `initControl` builds, adds the help button and hangs the content of both
// pages into it. `releaseControl` is handed over along with it to clear the state on release. If
// the screen does not open, nothing else happens.
void ShadowFlare::showShadowFlareWnd() {
    if (!m_screen.open<&ShadowFlare::initControl, &ShadowFlare::releaseControl>(Screen::How::Push)) return;
    auto window = m_screen.window();
    if (const std::string title = RES(kWindowTitle); !title.empty()) window->setTitleWithImage(title);

    auto help = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    help->setTag(kEliteHelpButtonTag);
    help->setAnchorPoint(ANCHOR_CENTER);
    help->setPosition(AUTO_POS(410, 302));
    help->setContentSize(AUTO_SIZE(20, 20));
    if (const std::string image = RES(kHelpImage); !image.empty()) help->setTitleImage(image);
    help->setTouchRectScale(2.0, 2.0);
    help->setScale(1.2);
    help->luaSetSelectorOnClicked(on<&ShadowFlare::shuoMingWnd>());
    window->addChild(help);

    auto pages = this->pages();
    if (!pages) return;
    // Connected only now, after `initControl` has selected page 0, so that first selection does
    // not reach `multiTabAction`.
    pages->luaSetSelectorOnPageSelected(on<&ShadowFlare::multiTabAction>());
    if (NodePtr page = pages->getPageWithIndex(0))
        if (NodePtr root = ShadowFlare1::initControl()) page->addChild(root);
    if (NodePtr page = pages->getPageWithIndex(1))
        if (NodePtr root = ShadowFlare2::initControl()) page->addChild(root);
    // Comes last, when both pages have their content to fill.
    setDataToWnd();
}

std::shared_ptr<ZUWindow> ShadowFlare::initControl() {
    auto window = ZUWindow::window();
    window->setTag(kEliteWindowTag);
    window->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    window->setPosition(0, 0);
    window->setContentSize(AUTO_SIZE(480, 320));
    auto pages = ZUMultiPage::pageWithType(1);  // large tabs
    pages->setContentSize(AUTO_SIZE(480, 320));
    // Two empty pages, in the order of `kTabTitles`; `showShadowFlareWnd` fills them later. A
    // title whose image does not resolve is left off.
    for (int i = 0; i < 2; ++i) {
        auto page = ZUNode::node();
        page->setPosition(0, 0);
        pages->addPage(page);
        if (const std::string title = RES(kTabTitles[static_cast<size_t>(i)]); !title.empty())
            pages->setTitleAtPage(i, title);
    }
    pages->selectPageWithIndex(0);
    // Tag 1 is the path `kElitePages` looks up. With another tag `pages()` would find nothing, and
    // the pages would stay empty.
    window->addChild(pages, 0, 1);
    return window;
}

void ShadowFlare::releaseControl() { wndClose(); }

// Forgets what belongs to one stay in the window. With the record gone, replies other than the
// weapon's info are dropped until that info comes again. `m_eMoneyEnterFlag` and
// `m_isFirstOpenWnd` are left out on purpose of scope: they outlast the window and are cleared by
// `freeEmoneyFlag`.
void ShadowFlare::wndClose() {
    m_ShadowFlareData.reset();
    m_ShadowFlareWndMsg.reset();
    m_openSmeltWndFlag = false;
    m_nSupCostEmoneyTimes.reset();
    m_dwEnergy.reset();
    m_addEnergy = 0;
    m_nNearCrysta.reset();
    m_dwDownTime.reset();
    m_dwnFlag.reset();
    m_downDeadline.reset();
    m_addCoahuiliteNum.reset();
    m_startValue.reset();
}

void ShadowFlare::multiTabAction(int, int pageIndex) {
    auto pages = this->pages();
    if (!pages) return;
    // The second page needs data first. The selection is put back to page 0 and the info
    // requested; its reply sets the flag and selects page 1 itself. From then on the tab switches
    // freely until the window closes.
    if (pageIndex == 1 && !m_openSmeltWndFlag) {
        pages->selectPageWithIndex(0);
        sendOpenSmeltinfoMsg();
    }
}

void ShadowFlare::shuoMingWnd() {
    auto window = m_screen.window();
    // The help window is found by its tag, so pressing the button again while it stands adds no
    // second one.
    if (!window || window->getChildByTag(kEliteHelpWindowTag)) return;
    auto frame = FrameWindow::frameWnd();
    frame->setTag(kEliteHelpWindowTag);
    frame->setContentSize({SX(360), SY(200)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(window->getContentSize().width / 2, window->getContentSize().height / 2);
    auto box = ZUTextBox::boxWithWidthHeight(SX(330), SY(160));
    box->setContentSize({SX(330), SY(160)});
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(SX(180), SY(100));
    box->setParserDelegate(TextParser::getSingleton());
    std::string text = "*4";
    for (const char* key : kHelpTexts) text += L(key);
    box->setText(text);
    frame->addChild(box);
    window->addChild(frame, 0, kEliteHelpWindowTag);
    frame->setCloseBtnVisible(false);
}

// After this the put-in question is asked again before materials are sent.
void ShadowFlare::freeEmoneyFlag() {
    m_eMoneyEnterFlag = false;
    m_isFirstOpenWnd = false;
}

// ---- shared operations

double ShadowFlare::getZhanli() const {
    if (!m_ShadowFlareData) return 0;
    double sum = 0;
    for (const stEliteWeaponsAttr& a : m_ShadowFlareData->stAttrInfo) {
        const double worth = GlobalFunction_getAttributeGetZhanLi(a.nAttrType, a.nAttrData);
        // With 10 from `kEliteDamage` and 5 from another type the sum is 10 + 5 * 4 = 30. Without
        // a record the result is 0.
        sum += a.nAttrType == kEliteDamage ? worth : worth * 4;
    }
    return sum;
}

// Uses the same row tags, 1 to 4, as `getItemText`. Gives nothing for another tag, for a missing
// hero or a profession outside 1 to 5, and for an image that does not resolve, so an empty path is
// never returned.
std::optional<std::string> ShadowFlare::getItemImg(int tag) const {
    const char* path = nullptr;
    switch (tag) {
        case 1: {
            const Hero* hero = Hero::getSingleton();
            const int profession = hero ? hero->getProfessionID() : 0;
            if (profession >= 1 && profession <= 5) path = kProfessionImages[static_cast<size_t>(profession - 1)];
            break;
        }
        case 2: path = "item/2000117.jpg"; break;
        case 3: path = "MainInterfaceImg/5068.png"; break;
        case 4: path = "2.8/bagua/new28008.png"; break;
        default: break;
    }
    if (!path) return std::nullopt;
    std::string resolved = RES(path);
    if (resolved.empty()) return std::nullopt;
    return resolved;
}

std::string ShadowFlare::getItemText(int tag) const {
    switch (tag) {
        case 1: return L("strtul00024");
        case 2: return L("strtul00025");
        case 3: return L("strtul00026");
        case 4:
            // The row's caption stands alone until a record is there to supply the held amount.
            if (!m_ShadowFlareData) return L("strtul00023");
            return L("strtul00023") + " " + std::to_string(m_ShadowFlareData->dwCoahuilite) + "/" +
                   std::to_string(WINGFANTASYTYPE_NUM);
        default: return {};
    }
}

// Makes a particle whose emitter circles a rectangle the size of `node`, four sides of half a
// second each, so one lap takes two seconds. `node` is only measured, once: the caller has to add
// the result itself, and a later change of size does not alter the path. Null without a node or
// when the particle cannot be made.
NodePtr ShadowFlare::ParticleNode(const NodePtr& node, const std::string& file, double scaleX, double scaleY) {
    if (!node) return nullptr;
    const double w = node->getContentSize().width, h = node->getContentSize().height;
    auto lap = Sequence::actions({ZUMoveTo::actionWithDuration(0.5, {w, 0}), ZUMoveTo::actionWithDuration(0.5, {w, h}),
                                  ZUMoveTo::actionWithDuration(0.5, {0, h}), ZUMoveTo::actionWithDuration(0.5, {0, 0})});
    auto forever = RepeatForever::actionWithAction(lap);
    auto particle = ZUParticleNode::nodeWithFileName(file, {scaleX, scaleY});
    if (!particle) return nullptr;
    if (auto emitter = particle->getParticle()) emitter->runAction(forever);
    return particle;
}

// ---- the globals

void ShadowFlare_sendOpenShadowFlareMsg() {
    // The request needs no instance, yet it is sent only while the module exists, since its reply
    // would otherwise have no receiver. The other two globals likewise do nothing without the
    // module.
    if (module()) ShadowFlare::sendOpenShadowFlareMsg();
}

void ShadowFlare_processChargeMsg(uint32_t usAction, ZUDataTransStream& dt) {
    if (auto* m = module()) m->processChargeMsg(usAction, dt);
}

void ShadowFlare_freeEmoneyFlag() {
    if (auto* m = module()) m->freeEmoneyFlag();
}
