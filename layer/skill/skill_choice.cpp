// The main character's skill choice, window 7006, of module Formation (formation.h).
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/formation.h"

namespace fm = formation;

namespace {

// Shows the skills the main character can choose in a paged window and sends the one picked.
// recvALLSkill stores the list in magicInfos and opens the window; fillChoiceWindow lays out the
// cells and marks the skill in use. A touch on a cell goes to onTitleId, which moves the mark, and
// the confirm button to sendChangeSkill, which reads it. List positions count from 1 and serve as
// cell tags, touch tags and the value of mark, so mark holds only for the cells of the latest
// fill.
constexpr const char* kTitleImage = "img/titile62.png";
constexpr int kDescriptionCharsPerLine = 8;
constexpr double kDescriptionFont = 10;
constexpr double kDescriptionTop = 60;  // design units above the cell's bottom
constexpr size_t kIdBytes = 4;

// The restart flag carries one fact from opening to closing: it is set when the push ends, and
// onTitleId clears it when a cell is marked. Still true on closing means that nothing was marked
// in between, and the guide takes the other step. The mark made by the fill itself does not count
// if the push ends after it, since the flag is then set again.
void guideOnEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_FORMAT_3, true);
        showGuideStep(GUIDE_TYPE_FORMAT_3, 4, 3);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_FORMAT_3) == true) {
            setRestartGuideFlag(GUIDE_TYPE_FORMAT_3, true);
            showGuideStep(GUIDE_TYPE_FORMAT_3, 3, 2);
        } else {
            setRestartGuideFlag(GUIDE_TYPE_FORMAT_3, false);
            showGuideStep(GUIDE_TYPE_FORMAT_3, 6, 5);
        }
    }
}

void setCellFrame(const NodePtr& cell, int frameType) {
    if (auto frame = ZUTypeCast::castNodeToDragNode(cell)) frame->setFrameType(frameType);
}

// The cell of list position t: node t on page ceil(t / 3) of the page box.
TagPath cellPath(int t) { return fm::kChoicePages.then({static_cast<int>(pageCountFor(t, fm::kPerPage)), t}); }

}  // namespace

stChooseSkill stChooseSkill::initWithStream(ZUDataTransStream& s) {
    stChooseSkill r;
    r.idMagic = s.readInt();
    r.dwPhoto = s.readInt();
    s.readText(r.szName);
    s.readText(r.szDescribe);
    return r;
}

void Formation::sendLookSkillList() { Request(_MSG_USERINFO, USERINFO_CHICK_SKILL).send(false); }

void Formation::recvALLSkill(ZUDataTransStream* s) {
    if (!s) return;
    const uint32_t n = s->readByte();
    // Without a count byte the old list and an open window stay as they are. A count of 0 is a
    // valid answer and shows an empty box.
    if (s->isShort()) return;
    std::vector<stChooseSkill> list;
    readRecordsFromLead(*s, n, kIdBytes, list);
    magicInfos = std::move(list);
    showChooseSkillWnd();
}

void Formation::recvReplaceSkill(ZUDataTransStream* s) {
    if (!s) return;
    const stChooseSkill current = stChooseSkill::initWithStream(*s);
    // Four bytes are the id at the front of the record. A reply cut off after them still updates
    // the current skill, because the texts that follow are not used here.
    if (s->position() < kIdBytes) return;  // not even the id
    CurrentSkillsID = current.idMagic;
}

std::shared_ptr<ZUWindow> Formation::initChoiceWindow() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(fm::kChoiceTag);
    if (!wnd) return nullptr;
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto panel = find<ZUDragNode>(wnd, fm::kChoicePanelTag)) {
        panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
        panel->setFrameVisibled(true);
    }
    return wnd;
}

void Formation::showChooseSkillWnd() {
    if (!m_choiceScreen.open<&Formation::initChoiceWindow>()) {
        // A list that arrives while the window is open fills that window again.
        if (m_choiceScreen.blocked()) fillChoiceWindow();
        return;
    }
    m_choiceScreen.controller()->luaSetSelectorOnEvent(guideOnEvent);
    m_choiceScreen.bind<&Formation::sendChangeSkill>(fm::kChoiceConfirm);
    fillChoiceWindow();
}

void Formation::fillChoiceWindow() {
    auto box = m_choiceScreen.at<ZUPageScrollBox>(fm::kChoicePages);
    // Must come before the cells are rebuilt: with the old mark left in place, onTitleId would
    // take the same position for already marked and leave the new cell without its frame.
    mark.reset();
    if (!box) return;
    box->removeAllChildrenWithCleanup();
    box->setPageSize({SX(fm::kPageWidth), SY(fm::kPageHeight)});
    const std::vector<stChooseSkill>& list = magicInfos ? *magicInfos : std::vector<stChooseSkill>{};
    const int total = static_cast<int>(list.size());
    const int64_t pages = pageCountFor(total, fm::kPerPage);
    for (int k = 1; k <= pages; ++k) {
        auto page = ZUNode::node();
        page->setContentSize({SX(fm::kPageWidth), SY(fm::kPageHeight)});
        page->setPosition(SX(fm::kPageWidth * (k - 1)), 0);
        box->addChild(page, 0, k);
    }
    box->setScrollContentSize({SX(fm::kPageWidth) * static_cast<double>(pages), SY(fm::kPageHeight)});
    for (int t = 1; t <= total; ++t) {
        const stChooseSkill& skill = list[static_cast<size_t>(t - 1)];
        // With three cells to a page, the fifth skill has index 4: page 1, slot 1. It therefore
        // goes on the page tagged 2, one cell width from the left. A cell that cannot be made is
        // skipped without renumbering those after it.
        NodePtr page = at(box, static_cast<int>(pagePositionOf(t - 1, fm::kPerPage).page) + 1);
        NodePtr cell = ZUFunction::getUiByZipAndId(fm::kChoiceTag, fm::kChoiceCellNode);
        if (!page || !cell) continue;
        setCellFrame(cell, ZUDragNode::EnumFrameTypeListNormal);
        const ZUSize size = cell->getContentSize();
        cell->setPosition(size.width * static_cast<double>(pagePositionOf(t - 1, fm::kPerPage).slot), 0);
        if (NodePtr frame = at(cell, fm::kCellPictureTag))
            if (auto picture = NewImageNode("Skill/" + std::to_string(skill.dwPhoto) + ".png")) {
                picture->setAnchorPoint(ANCHOR_CENTER);
                picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                frame->addChild(picture, 0);
            }
        if (auto name = at<ZULabel>(cell, fm::kCellNameTag)) {
            name->setString("- " + skill.szName + " -");
            name->setColor(colorYellow());
        }
        // The cell size is already scaled, so dividing by SX(1) and SY(1) turns it back into
        // design units. The tag t is what onTitleId receives.
        cell->addChild(newTouchArea(size.width / SX(1), size.height / SY(1), t, on<&Formation::onTitleId>()), 2, t);
        auto text = getItemTextNode(getNewLinStr(skill.szDescribe, kDescriptionCharsPerLine), 0, kDescriptionFont);
        text->setAnchorPoint({0.5, 1});
        text->setPosition(size.width / 2, SY(kDescriptionTop));
        cell->addChild(text, 1);
        page->addChild(cell, 0, t);
    }
    // This waits until the cells are on their pages, because onTitleId finds a cell by its path
    // through the window. A current skill that is not in the list leaves nothing marked.
    if (!CurrentSkillsID) return;
    for (int t = 1; t <= total; ++t)
        if (list[static_cast<size_t>(t - 1)].idMagic == *CurrentSkillsID) {
            onTitleId(t);
            break;
        }
}

void Formation::onTitleId(int t) {
    if (mark == t) return;
    NodePtr cell = m_choiceScreen.at(cellPath(t));
    if (!cell) return;
    if (mark) setCellFrame(m_choiceScreen.at(cellPath(*mark)), ZUDragNode::EnumFrameTypeListNormal);
    setCellFrame(cell, ZUDragNode::EnumFrameTypeListSelect);
    mark = t;
    setRestartGuideFlag(GUIDE_TYPE_FORMAT_3, false);
    showGuideStep(GUIDE_TYPE_FORMAT_3, 5, 4);
}

void Formation::sendChangeSkill() {
    if (!magicInfos || magicInfos->empty()) return;
    // Without a usable mark the first skill is sent; mark 3 gives index 2. The window closes at
    // once, without waiting for the reply.
    const size_t chosen = mark && *mark >= 1 && *mark <= static_cast<int>(magicInfos->size()) ? static_cast<size_t>(*mark - 1) : 0;
    Request(_MSG_USERINFO, USERINFO_REPLACE_SKILL).u32((*magicInfos)[chosen].idMagic).send(false);
    m_choiceScreen.close();
}
