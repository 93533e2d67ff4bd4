/*
 * Collects the hero's skills from list replies into one vector, draws them as pages of cells, and
 * patches that vector when a study result arrives. Replies enter through receiveMagicinfoMsg,
 * which parses them first and then hands them to appendPart and buildPages, or to applyResult.
 * Cells are drawn from m_skillList alone, so a change to the data shows only after buildPages or
 * refreshPage runs. Entries are numbered from 1, and that number is the tag of both the cell and
 * its arrow. closeWnd drops the list, after which the drawing and touch methods do nothing.
 */
#include "layer/skill/skill_study_screen.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

LAYER_MODULE(SkillStudyScreen);

namespace ss = skill_study;

namespace {

constexpr const char* kTitleImage = "img/titile45.png";
constexpr const char* kInsightImage = "img/img5032.png";
constexpr const char* kCellImage = "img/skillframe.png";
constexpr const char* kCellPressedImage = "img/skillframeselect.png";
constexpr const char* kArrowImage = "img/skillarrow.png";
constexpr const char* kGreyArrowImage = "img/skillarrowgray.png";
constexpr double kCellWidth = 140, kCellHeight = 56;  // design units
constexpr double kPanelWidth = 440, kPanelHeight = 236;
constexpr double kRebuiltCellAcross = 0.65;  // a rebuilt cell takes touches on 65 % of its width
constexpr double kRebuiltArrowScale = 1.5;
// Two integers of four bytes each; this must change together with the first two reads of
// stPracticeMagic::initWithStream.
constexpr size_t kEntryLeadBytes = 8;  // nPhoto and idType

std::string insightText() {
    // With no hero the text shows 0 points.
    Hero* hero = Hero::getSingleton();
    return L("str8040") + ":" + std::to_string(hero ? hero->getExperience() : 0);
}

// Ties the guide to the window's life: a finished push shows the guide's step, and leaving either
// restarts it or ends with step -1. The flag is cleared on the push and again in studySkill, so
// the restart branch needs something to set it after that.
void guideOnEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_BOOK, false);
        showGuideStep(GUIDE_TYPE_BOOK, 4, 3);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_BOOK) == true) {
            restartGuideStep(GUIDE_TYPE_BOOK);
        } else {
            showGuideStep(GUIDE_TYPE_BOOK, -1);
        }
    }
}

}  // namespace

// ---- records

stPracticeMagic stPracticeMagic::initWithStream(ZUDataTransStream& s) {
    // The reads follow the wire order and must not be rearranged. Nothing here tests for a short
    // stream; readPart settles which entries count.
    stPracticeMagic m;
    m.nPhoto = s.readInt();
    m.idType = s.readInt();
    s.readText(m.szName);
    m.ucLevel = static_cast<uint8_t>(s.readByte());
    m.ucLastlev = static_cast<uint8_t>(s.readByte());
    m.ucCanStudy = static_cast<uint16_t>(s.readByte());
    s.readText(m.szDescribe);
    return m;
}

stStudyResult::Pair stStudyResult::Pair::initWithStream(ZUDataTransStream& s) {
    Pair p;
    p.idMagicType = s.readInt();
    p.usCanStudy = static_cast<uint16_t>(s.readShort());
    return p;
}

std::optional<stStudyResult> stStudyResult::initWithStream(ZUDataTransStream& s) {
    stStudyResult r;
    s.readText(r.szName);
    r.idOldMagicType = s.readInt();
    r.idNewMagicType = s.readInt();
    r.ucLevel = static_cast<uint8_t>(s.readByte());
    r.usCanStudy = static_cast<uint16_t>(s.readShort());
    r.nPhoto = s.readInt();
    s.readText(r.szDescribe);
    const uint32_t m = s.readByte();
    // The fixed part is tested before the pairs are read, because the count m means nothing if the
    // stream ended before it. A failure in either step drops the whole result, so applyResult
    // never works from half of one.
    if (s.isShort() || !readAllRecords(s, m, r.pairs)) return std::nullopt;
    return r;
}

// ---- the module

void SkillStudyScreen::load() {
    LAYER_NAME_IN(SCRIPT_MAGICS_STUDY, _MSG_SKILLSTUDY);
    LAYER_NAME_IN(SCRIPT_MAGICS_STUDY_SUC, _MSG_SKILLSTUDY);
    LAYER_NAME_IN(MSG_PRACTICE_MAGIC_QUERY, _MSG_SKILLSTUDY);
    LAYER_NAME_IN(MSG_PRACTICE_MAGIC_QUERY_END, _MSG_SKILLSTUDY);
    // The sub-actions share one message type, so a single registration is enough and
    // receiveMagicinfoMsg tells them apart.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&SkillStudyScreen::receiveMagicinfoMsg>(), _MSG_SKILLSTUDY);
}

void SkillStudyScreen::receiveMagicinfoMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // This read moves the stream past the sub-action; the readers below continue from there.
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case MSG_PRACTICE_MAGIC_QUERY:
        case MSG_PRACTICE_MAGIC_QUERY_END: {
            std::optional<std::vector<stPracticeMagic>> part = readPart(*s);
            // Parts before the last only add to the list; the pages wait for the end. With 30
            // skills sent as 20 and 10, the first part opens the window and stores 20, the second
            // brings the list to 30 and builds three pages.
            if (part) {
                appendPart(std::move(*part));
                if (sub == MSG_PRACTICE_MAGIC_QUERY_END) buildPages();
            }
            // The last part ends the wait even when it came cut.
            if (sub == MSG_PRACTICE_MAGIC_QUERY_END) CloseWaitWnd();
            break;
        }
        case SCRIPT_MAGICS_STUDY_SUC: {
            std::optional<stStudyResult> result = stStudyResult::initWithStream(*s);
            // Closed before the result is tested, so a cut result ends the wait too.
            CloseWaitWnd();
            if (result) applyResult(*result);
            break;
        }
        default:
            subActionNotHandled();
            break;
    }
}

std::optional<std::vector<stPracticeMagic>> SkillStudyScreen::readPart(ZUDataTransStream& s) {
    // Read only to move the stream on to the count.
    s.readInt();  // the role id
    const uint32_t n = s.readByte();
    // A cut count gives nothing, while a count of 0 gives an empty vector, which still goes to
    // appendPart and so opens the window.
    if (s.isShort()) return std::nullopt;
    // An entry counts once its icon and type are there; a missing name or description (the
    // description may be absent) reads as none.
    std::vector<stPracticeMagic> entries;
    readRecordsFromLead(s, n, kEntryLeadBytes, entries);
    return entries;
}

// Opens the window if needed and adds the entries behind those already held, keeping the order of
// arrival. That order fixes each entry's number, and with it its page and slot.
void SkillStudyScreen::appendPart(std::vector<stPracticeMagic> entries) {
    if (!m_screen.isOpen()) open_SkilStudyScreen();
    if (!m_skillList) m_skillList.emplace();
    for (auto& e : entries) m_skillList->push_back(std::move(e));
}

// Builds the bare window for Screen::open; open_SkilStudyScreen adds the panel and the bar
// afterwards.
std::shared_ptr<ZUWindow> SkillStudyScreen::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(ss::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setCloseButtonVisibled(true);
    return wnd;
}

void SkillStudyScreen::open_SkilStudyScreen() {
    // When open returns false nothing further is added, so the panel and the bar are not put in a
    // second time.
    if (!m_screen.open<&SkillStudyScreen::initControl, &SkillStudyScreen::closeWnd>()) return;
    auto wnd = m_screen.window();
    m_screen.controller()->luaSetSelectorOnEvent(guideOnEvent);

    // Heights count upwards from the bottom: the panel spans 20 to 256 and the insight bar starts
    // at 262, a gap of 6 units.
    auto panel = newPanel(ss::kPanelTag, kPanelWidth, kPanelHeight, ZUDragNode::EnumFrameTypeRound);
    panel->setPosition(SX(20), SY(20));
    wnd->addChild(panel, 0, ss::kPanelTag);
    auto bar = newPanel(ss::kInsightBarTag, kPanelWidth, 30, ZUDragNode::EnumFrameTypeListNormal);
    bar->setPosition(SX(20), SY(262));
    if (auto image = NewImageNode(kInsightImage)) {
        image->setPosition(SX(8), SY(4));
        bar->addChild(image, 0);
    }
    auto label = newLabel(insightText(), 13);
    label->setPosition(SX(40), SY(8));
    // The tag completes the path kInsightLabel, by which showInsight finds the label again.
    bar->addChild(label, 0, ss::kInsightLabelTag);
    wnd->addChild(bar, 0, ss::kInsightBarTag);
}

// The list goes before the shared close body runs, so the next opening starts with no entries from
// this one.
void SkillStudyScreen::closeWnd() {
    m_skillList.reset();
    neighbours::call(neighbours::onClickClose);
}

// Takes the points from the hero again, since a study result carries none. Without the label it
// does nothing.
void SkillStudyScreen::showInsight() {
    if (auto label = m_screen.at<ZULabel>(ss::kInsightLabel)) label->setString(insightText());
}

// The caller must make sure that the list exists and that index lies within 1 to its size; there
// is no check here. Entry 13 is element 12 of the vector.
NodePtr SkillStudyScreen::newCell(int index, bool rebuilt) const {
    const stPracticeMagic& e = (*m_skillList)[static_cast<size_t>(index - 1)];
    auto cell = ZUButton::button();
    cell->setContentSize({SX(kCellWidth), SY(kCellHeight)});
    if (const std::string img = RES(kCellImage); !img.empty()) cell->setBackgroundImage(img);
    if (const std::string img = RES(kCellPressedImage); !img.empty()) cell->setSelectedImage(img);
    cell->luaSetSelectorOnClicked(on<&SkillStudyScreen::showDescription>());
    if (rebuilt) cell->setTouchRectScale(kRebuiltCellAcross, 1);

    auto frame = ZUButton::button();
    if (const std::string img = RES(ItemBack_Normal_ImagePath); !img.empty()) frame->setBackgroundImage(img);
    if (const std::string img = RES(ItemBack_Click_ImagePath); !img.empty()) frame->setSelectedImage(img);
    // The frame is a button without a handler; with touches off it does not compete with the
    // cell's own tap.
    frame->setIsTouchEnabled(false);
    frame->setContentSize({SX(40), SY(40)});
    frame->setPosition(SX(6), SY(8));
    if (e.nPhoto != 0)
        if (auto icon = NewImageNode("Skill/" + std::to_string(e.nPhoto) + ".png")) {
            icon->setAnchorPoint({0.5, 0.5});
            icon->setPosition(SX(20), SY(20));
            frame->addChild(icon, 0);
        }
    cell->addChild(frame, 0, 0);
    auto name = newParsedNode(e.szName, 12);
    name->setPosition(SX(50), SY(32));
    cell->addChild(name, 0, 0);
    auto level = newParsedNode(formatTextKey("str8038", e.ucLevel), 11);
    level->setPosition(SX(50), SY(10));
    cell->addChild(level, 0, 0);

    // Only the exact value 1 lights the arrow; any other value leaves it grey, with touches off
    // and no handler.
    const bool lit = e.ucCanStudy == ss::kCanStudy;
    auto arrow = ZUButton::button();
    if (const std::string img = RES(lit ? kArrowImage : kGreyArrowImage); !img.empty()) arrow->setBackgroundImage(img);
    arrow->setContentSize({SX(24), SY(24)});
    arrow->setPosition(SX(kCellWidth - 30), SY(16));
    arrow->setIsTouchEnabled(lit);
    if (lit) arrow->luaSetSelectorOnClicked(on<&SkillStudyScreen::studySkill>());
    if (rebuilt) arrow->setTouchRectScale(kRebuiltArrowScale);
    // Drawn at level 1, above the cell's other children at 0. Those share tag 0, so the entry
    // number finds the arrow among them.
    cell->addChild(arrow, 1, index);
    return cell;
}

// Builds the box and every page anew from the list. The old box and hint are removed first, so
// another last part does not leave two of each under the same tags.
void SkillStudyScreen::buildPages() {
    NodePtr panel = m_screen.at(ss::kPanel);
    if (!panel) return;
    panel->removeChildByTag(ss::kBoxTag);
    panel->removeChildByTag(ss::kHintTag);
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kPanelWidth - 10), SY(kPanelHeight - 26));
    box->setPosition(SX(5), SY(20));
    box->setScrollVertical(false);
    // Scrolling either way redraws the page then current through refreshPage.
    auto rebuild = on<&SkillStudyScreen::refreshPage>();
    box->luaSetSelectorOnScrollToPrevious(rebuild);
    box->luaSetSelectorOnScrollToNext(rebuild);
    panel->addChild(box, 0, ss::kBoxTag);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setBoundPageScrollBox(box);
    hint->setPosition(SX(kPanelWidth / 2), SY(8));
    panel->addChild(hint, 0, ss::kHintTag);
    // An empty list leaves the empty box and its hint in place.
    if (!m_skillList || m_skillList->empty()) return;
    const int total = static_cast<int>(m_skillList->size());
    const double pageWidth = box->getContentSize().width;
    // Pages are tagged from 1 and laid side by side. They must all exist before the cells are
    // placed, because the loop below looks each one up by tag.
    for (int p = 1; p <= pageCountFor(total, ss::kPerPage); ++p) {
        auto page = ZUNode::node();
        page->setContentSize(box->getContentSize());
        page->setPosition(pageWidth * (p - 1), 0);
        box->addChild(page, 0, p);
    }
    box->setScrollContentSize({pageWidth * static_cast<double>(box->getPageCount()), box->getContentSize().height});
    for (int i = 1; i <= total; ++i) {
        // Positions count from 0, tags from 1. Entry 17 has position 16: page 1, slot 4, so it
        // goes to the page tagged 2, row 1, column 1, at x = 4 + 144 = 148 and 120 units below the
        // top.
        const PagePosition at = pagePositionOf(i - 1, ss::kPerPage);
        // The leading :: is needed because the local variable `at` hides the function of that
        // name.
        NodePtr page = ::at(box, static_cast<int>(at.page) + 1);
        NodePtr cell = newCell(i, false);
        const int64_t row = at.slot / ss::kPerRow, column = at.slot % ss::kPerRow;
        cell->setPosition(SX(4 + static_cast<double>(column) * (kCellWidth + 4)),
                          box->getContentSize().height - SY(static_cast<double>(row + 1) * (kCellHeight + 4)));
        page->addChild(cell, 0, i);
    }
}

// Redraws just the page the box reports as current; the others keep their old cells until a scroll
// brings them here. The placing must match buildPages, or cells would shift on the first redraw.
void SkillStudyScreen::refreshPage() {
    auto b = m_screen.at<ZUPageScrollBox>(ss::kBox);
    if (!b || !m_skillList || m_skillList->empty()) return;
    const int p = b->getPageIndex() + 1;
    NodePtr page = at(b, p);
    if (!page) return;
    page->removeAllChildrenWithCleanup();
    const int total = static_cast<int>(m_skillList->size());
    // The last page may be part full: with 30 entries, page 3 runs from 25 to min(30, 36) = 30.
    for (int i = (p - 1) * ss::kPerPage + 1; i <= std::min(total, p * ss::kPerPage); ++i) {
        const PagePosition at = pagePositionOf(i - 1, ss::kPerPage);
        NodePtr cell = newCell(i, true);
        const int64_t row = at.slot / ss::kPerRow, column = at.slot % ss::kPerRow;
        cell->setPosition(SX(4 + static_cast<double>(column) * (kCellWidth + 4)),
                          b->getContentSize().height - SY(static_cast<double>(row + 1) * (kCellHeight + 4)));
        page->addChild(cell, 0, i);
    }
}

// Updates the stored entries, then the label and the current page. A result that comes after the
// list was dropped is ignored.
void SkillStudyScreen::applyResult(const stStudyResult& r) {
    if (!m_skillList) return;
    for (stPracticeMagic& e : *m_skillList) {
        if (e.idType != r.idOldMagicType) continue;
        e.idType = r.idNewMagicType;
        // A name missing from the result keeps the old one; the description below is treated
        // likewise.
        if (r.szName) e.szName = *r.szName;
        e.ucLevel = r.ucLevel;
        e.ucCanStudy = r.usCanStudy;
        e.nPhoto = r.nPhoto;
        if (r.szDescribe) e.szDescribe = r.szDescribe;
    }
    // This must follow the loop above, since pairs are matched against the types already replaced.
    // If type 5 becomes 6 and a pair says (6, 0), the studied entry ends with 0, whatever the
    // result's own usCanStudy was.
    for (const stStudyResult::Pair& pair : r.pairs)
        for (stPracticeMagic& e : *m_skillList)
            if (e.idType == pair.idMagicType) e.ucCanStudy = pair.usCanStudy;
    showInsight();
    refreshPage();
}

void SkillStudyScreen::showDescription(int index) {
    auto wnd = m_screen.window();
    if (!wnd || !m_skillList || index < 1 || index > static_cast<int>(m_skillList->size())) return;
    const stPracticeMagic& e = (*m_skillList)[static_cast<size_t>(index - 1)];
    // An entry without a description returns before the removal below, so a panel already open
    // stays.
    if (!e.szDescribe) return;
    // Keeps to one description panel at a time; a new tap replaces the last.
    wnd->removeChildByTag(ss::kDescriptionTag);
    auto panel = NewWindow();
    panel->setContentSize({SX(220), SY(120)});
    panel->setAnchorPoint({0.5, 0.5});
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    panel->setCloseBtnVisible(true);
    panel->setOutSpaceClickClose(true);
    auto text = ZUTextBox::boxWithWidthHeight(SX(200), SY(100));
    text->setParserDelegate(getTextParser());
    text->setText(*e.szDescribe);
    text->setPosition(SX(10), SY(10));
    panel->addChild(text, 0, 1);
    wnd->addChild(panel, 10, ss::kDescriptionTag);
}

// Only sends the request, with the type and level now held; the entry itself changes when the
// result reaches applyResult.
void SkillStudyScreen::studySkill(int index) {
    if (!m_skillList || index < 1 || index > static_cast<int>(m_skillList->size())) return;
    const stPracticeMagic& e = (*m_skillList)[static_cast<size_t>(index - 1)];
    sendStudySkill_SkillStudyScreen(e.idType, e.ucLevel);
    // With the flag cleared, closing the window later ends the guide step instead of restarting
    // it, unless the flag is set again.
    setRestartGuideFlag(GUIDE_TYPE_BOOK, false);
    showGuideStep(GUIDE_TYPE_BOOK, 5, 4);
}

// ---- the face

void sendOpenMsg_SkillStudyScreen() {
    Hero* hero = Hero::getSingleton();
    // The request needs the hero's id, so without a hero nothing is sent. The window is not opened
    // here either; the first list part does that.
    if (!hero) return;
    Request(_MSG_SKILLSTUDY, MSG_PRACTICE_MAGIC_QUERY).u32(hero->getID()).send();
}

void sendStudySkill_SkillStudyScreen(std::optional<uint32_t> skillType, std::optional<uint32_t> level) {
    // Either value missing stops the request; a value of 0 counts as present and is sent.
    if (!skillType || !level) return;
    Request(_MSG_SKILLSTUDY, SCRIPT_MAGICS_STUDY).u32(*skillType).u32(*level).send();
}
