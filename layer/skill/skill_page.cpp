// The skill page of module SkillNode1 (skill_page_module.h has its requests, replies and tag
// paths).
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/animation.h"
#include "host/kit/main_interface.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/skill/skill.h"
#include "layer/skill/skill_page_module.h"
#include "layer/skill/skill_page_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sp = skill_page;

namespace {

// Builds the skill page inside the role window and runs it from the server's lists to a level-up.
// showSkillNode makes or shows the nodes and asks for the hero's skills, recvMagicData collects
// one record per owner, and loadSkillData spreads the records over pages, the hero on page 0. A
// filled cell's button tag encodes a record and a skill position; select decodes it, fills the
// right panel and sets the owner and target that levelUp sends. recvMagicUpdata changes the stored
// levels and selects the same tag again. wndClose drops the data, releaseControl the node
// references as well.
constexpr const char* kPreviousImage = "img/new00048.png";
constexpr const char* kNextImage = "img/new00047.png";
constexpr const char* kIconFrameImage = "img/new00002.png";
constexpr const char* kHonourSignImage = "img/new00543.pn";
constexpr const char* kHonourStrip = "img/new00530.png";
constexpr const char* kReadyImage = "img/new00198.png";
constexpr const char* kNotReadyImage = "img/new00199.png";
constexpr const char* kLevelUpTitle = "str6087";
constexpr const char* kHighestKey = "str6271";
constexpr const char* kShortMark = "*2";
constexpr double kEffectFps = 10;

SkillNode1* module() { return layerModule<SkillNode1>(); }

std::shared_ptr<ZUWindow> roleWindow() {
    ControllerPtr ctrl = getCurentSceneWindowController(sp::kRoleWindowTag);
    return ctrl ? ctrl->getWindow() : nullptr;
}

// The words after the stage and after the place of a stage text ("3 tier 5 star").
struct StageWords {
    std::string stage = L("str8145"), place = L("str5016");
};

// The stage text into `text` (its room kept from one text to the next).
void stageText(std::string& text, SkillStage s, const StageWords& words) {
    // to_chars writes no terminator and returns the end, so one buffer serves both numbers in
    // turn. Sixteen characters are enough for a 32-bit number with its sign, which takes 11 at
    // most.
    char digits[16];
    text.assign(digits, std::to_chars(digits, digits + sizeof digits, s.stage).ptr);
    text += words.stage;
    text.append(digits, std::to_chars(digits, digits + sizeof digits, s.place).ptr);
    text += words.place;
}

std::string stageText(SkillStage s, const StageWords& words) {
    std::string text;
    stageText(text, s, words);
    return text;
}

std::string stageText(SkillStage s) { return stageText(s, StageWords{}); }

std::string skillIconPath(uint32_t photo) { return "Skill/" + std::to_string(photo) + ".png"; }

// What the pack answered while the pages are filled (the pack does not change meanwhile): the
// icons by picture and whether each level effect is there.
struct FillLookups {
    std::vector<std::pair<uint32_t, const std::string*>> icons;
    std::vector<std::pair<int, bool>> effects;
    std::optional<StageWords> words;
};
FillLookups* g_fillLookups = nullptr;  // set while loadSkillData runs

// Keeps the answers of one fill.
class FillLookupsScope {
public:
    // The pointer found on entry is put back on exit, so a scope opened inside another gives the
    // outer one its answers back. Copying is ruled out because the copy's destructor would reset
    // the pointer while the first scope still stands.
    FillLookupsScope() : m_before(g_fillLookups) { g_fillLookups = &m_lookups; }
    ~FillLookupsScope() { g_fillLookups = m_before; }
    FillLookupsScope(const FillLookupsScope&) = delete;
    FillLookupsScope& operator=(const FillLookupsScope&) = delete;

private:
    FillLookups m_lookups;
    FillLookups* m_before;
};

// The stage words, read once a fill.
const StageWords& stageWords() {
    if (!g_fillLookups) {
        // Outside a fill the words are read anew on each call into one object per thread, so a
        // reference from an earlier call shows the newer words. Inside a fill the reference holds
        // until the scope ends.
        thread_local StageWords words;
        words = StageWords{};
        return words;
    }
    if (!g_fillLookups->words) g_fillLookups->words.emplace();
    return *g_fillLookups->words;
}

// The pack's file "<folder><number><extension>"; null without a host or when the pack has none.
const std::string* numberedFile(std::string_view folder, int64_t number, std::string_view extension) {
    Host* host = Host::current();
    if (!host) return nullptr;
    // The name is put together on the stack, so a lookup builds no string. Folder and extension
    // are copied without a length test and must fit: a 64-bit number takes up to 20 characters,
    // which makes 30 with "Skill/" and ".png" and also with "ani/" and ".plist".
    char name[48];
    std::memcpy(name, folder.data(), folder.size());
    char* end = std::to_chars(name + folder.size(), name + sizeof name - extension.size(), number).ptr;
    std::memcpy(end, extension.data(), extension.size());
    return host->resources().lookup(std::string_view(name, static_cast<size_t>(end + extension.size() - name)));
}

// The pack's answer for a key, asked once a fill.
template <class Key, class Value, class Ask>
Value keptAnswer(std::vector<std::pair<Key, Value>> FillLookups::*answers, Key key, Ask ask) {
    // A null or false answer is kept like any other, so a file the pack lacks is also asked for
    // just once in a fill. Outside a fill nothing is kept and each call asks the pack.
    if (g_fillLookups)
        for (const auto& [k, v] : g_fillLookups->*answers)
            if (k == key) return v;
    const Value v = ask();
    if (g_fillLookups) (g_fillLookups->*answers).emplace_back(key, v);
    return v;
}

// The resolved icon of a skill picture; null when the pack has none.
const std::string* skillIcon(uint32_t photo) {
    return keptAnswer(&FillLookups::icons, photo, [photo] { return numberedFile("Skill/", photo, ".png"); });
}

// Whether the pack has the level effect of an animation number ("ani/<number>.plist").
bool hasLevelEffect(int animation) {
    return keptAnswer(&FillLookups::effects, animation,
                      [animation] { return numberedFile("ani/", animation, ".plist") != nullptr; });
}

// The level effect of a level, centred on a node, or nothing below level 21.
void addLevelEffect(ZUNode& frame, const SkillLevelMsg& look, int tag) {
    if (!look.animation) return;
    look.animation->setFPS(kEffectFps);
    look.animation->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = frame.getContentSize();
    look.animation->setPosition(size.width / 2, size.height / 2);
    frame.addChild(look.animation, 1, tag);
}

void addCentred(ZUNode& frame, const NodePtr& child, int tag) {
    if (!child) return;
    child->setAnchorPoint(ANCHOR_CENTER);
    const ZUSize size = frame.getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    frame.addChild(child, 0, tag);
}

// Whether a child is as a fresh centred child of the frame would be: tag, z-order, anchor and
// place, shown, unscaled, unturned, uncoloured, with no children of its own.
bool isFreshCentred(const ZUNode& frame, const ZUNode& child, int tag, int z) {
    const ZUSize size = frame.getContentSize();
    const ZUColor plain;
    // A child that something else has moved, tinted, hidden or given children fails this test, and
    // showIcon then makes new nodes instead of keeping an altered one.
    return child.getTag() == tag && child.getZOrder() == z && child.getAnchorPoint() == ANCHOR_CENTER &&
           child.getPosition() == ZUPoint{size.width / 2, size.height / 2} && child.getIsVisible() &&
           child.getScaleX() == 1 && child.getScaleY() == 1 && child.getRotation() == 0 && child.getColor() == plain &&
           !child.hasBackgroundColor() && child.getChildrenCount() == 0 && child.getContentSize() == ZUSize{};
}

// The icon and level effect of a skill in a frame, as taking the frame's old ones away and adding
// new ones (icon first, then the effect on top) leaves it. When the frame ends with an icon and an
// effect that are just what that would add, and holds no other child of their tags, they stay:
// a fill that shows the same skill again (every list the host sends fills every page) makes no
// nodes.
void showIcon(ZUNode& frame, const std::string* icon, const SkillLevelLook& look, int iconTag, int effectTag) {
    std::string effectName;
    bool effect = false;
    // The file name is needed to compare with the one a kept animation reports. Whether the pack
    // has the file decides how many children are expected: a level whose effect is missing is
    // complete with the icon alone.
    if (look.animation) {
        char name[24];
        char* end = std::to_chars(name, name + sizeof name - 6, look.animation).ptr;
        std::memcpy(end, ".plist", 6);
        effectName.assign(name, end + 6);
        effect = hasLevelEffect(look.animation);
    }
    const auto& children = frame.getChildren();
    const size_t want = (icon ? 1 : 0) + (effect ? 1 : 0);
    size_t tagged = 0;
    for (const NodePtr& c : children)
        if (c->getTag() == iconTag || c->getTag() == effectTag) ++tagged;
    // The nodes to keep must be the last children, icon before effect. In the right panel's frame
    // the stage label stands first: label, icon and effect make 3 children, want is 2, so the
    // check starts at index 1 with the icon and goes on to index 2 with the effect.
    bool same = tagged == want && children.size() >= want;
    size_t at = children.size() - (same ? want : 0);
    if (same && icon) {
        const ZUImage* image = ZUTypeCast::kindCast<ZUImage>(children[at++].get());
        // The kept path itself mostly (the image was made from it), else the same text.
        const bool file = image && (&image->getFile() == icon || image->getFile() == *icon);
        same = file && isFreshCentred(frame, *image, iconTag, 0) && !image->getFlipX() &&
               !image->getFlipY() && image->getTransform() == 0 && !image->hasRealRect();
    }
    if (same && effect) {
        const ZUAnimationNode* ani = ZUTypeCast::kindCast<ZUAnimationNode>(children[at].get());
        // Name, group, index and speed must all match what a new effect would be given, and one
        // that is playing is replaced too.
        same = ani && isFreshCentred(frame, *ani, effectTag, 1) && ani->getAnimation() == effectName &&
               ani->getGroup() == look.animation && ani->getIndex() == look.animation && ani->getFPS() == kEffectFps &&
               !ani->getTransMirror() && !ZUAnimationFactory::getSingleton()->isPlaying(*ani);
    }
    if (same) return;
    // Both go even if only one differs. Adding them again in order puts them at the end of the
    // frame, which is where the comparison above looks on the next fill.
    frame.removeChildByTag(effectTag);
    frame.removeChildByTag(iconTag);
    if (icon) addCentred(frame, ZUImage::imageWithFile(*icon), iconTag);
    if (look.animation) {
        SkillLevelMsg msg;
        msg.animation = ZUAnimationFactory::getSingleton()->generateAnimationFormPlist(look.animation, look.animation);
        addLevelEffect(frame, msg, effectTag);
    }
}

// The cell's one button: tagged 27 + k when built, retagged once filled.
ZUButton* cellButton(const ZUNode& cell) {
    for (const auto& c : cell.getChildren())
        if (auto* b = ZUTypeCast::kindCast<ZUButton>(c.get())) return b;
    return nullptr;
}

// The parts of cell k, found in one pass over its children: for each tag the first child that
// has it (as a lookup by tag finds it), and the first button.
struct CellParts {
    ZUNode* frame = nullptr;
    ZUNode* name = nullptr;
    ZUNode* stage = nullptr;
    ZUButton* button = nullptr;
};
CellParts cellParts(const ZUNode& cell, int k) {
    CellParts parts;
    for (const auto& c : cell.getChildren()) {
        ZUNode* n = c.get();
        const int tag = n->getTag();
        if (tag == sp::cellIconFrameTag(k) && !parts.frame) parts.frame = n;
        if (tag == sp::cellNameTag(k) && !parts.name) parts.name = n;
        if (tag == sp::cellStageTag(k) && !parts.stage) parts.stage = n;
        if (!parts.button) parts.button = ZUTypeCast::kindCast<ZUButton>(n);
    }
    return parts;
}

// The type record of a skill that has a cell (a study record for its level and a type record);
// null for one that has none.
const MagicTypeRecord* shownType(const stMagicInfo2& skill) {
    const TableParser* t = TableParser::getSingleton();
    if (!t) return nullptr;
    // Both tables are asked with the same skill id. A study record whose id is 0 counts as none.
    const MagicStudyRecord* study = t->getMagicStudyByKey(skill.skillId());
    return study && study->id != 0 ? t->getMagicTypeByKey(skill.skillId()) : nullptr;
}

void setTextBox(ZUNode& box, int tag, const std::string& text) {
    if (auto t = at<ZUTextBox>(&box, tag)) {
        t->setParserDelegate(getTextParser());
        t->setText(text);
    }
}

ZUColor heroNameColour() {
    const Hero::NameColor c = Hero::getSingleton()->getNameColor();
    return {c.r, c.g, c.b, c.a};
}

ZUColor levelNameColour(int level) {
    const Hero::NameColor c = Hero::getSingleton()->getNameColor(level);
    return {c.r, c.g, c.b, c.a};
}

// Lua's floor modulo, so that level 0 still gives a place from 1 to 20.
int floorMod(int a, int b) { return ((a % b) + b) % b; }
// Taking the floor remainder off first makes the division exact: for -1 and 20 it is (-1 - 19) /
// 20 = -1.
int floorDiv(int a, int b) { return (a - floorMod(a, b)) / b; }

}  // namespace

// Twenty levels make a stage. Level 20 gives 39 / 20 = 1 and place 19 + 1 = 20, level 21 gives 40
// / 20 = 2 and place 1. Level 0 gives stage 0, place 20.
SkillStage cellSkillStage(int level) { return {floorDiv(level + 19, 20), floorMod(level - 1, 20) + 1}; }


// ---- the page's nodes

NodePtr SkillNode1::initControl() {
    // Makes the fixed parts alone. The page box starts empty and gets its pages from addPage; the
    // arrows get their handlers in showSkillNode and the level-up button in showCosts, once a
    // skill has been selected.
    auto page = ZUNode::node();
    page->setContentSize({SX(470), SY(270)});
    page->setPosition(SX(5), SY(5));

    auto left = newPanel(sp::kLeftPanelTag, 255, 260, ZUDragNode::EnumFrameTypeTip2);
    page->addChild(left, 0, sp::kLeftPanelTag);
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(sp::kPageWidth), SY(sp::kPageHeight));
    box->setPosition(SX(10), SY(30));
    box->setScrollVertical(false);
    left->addChild(box, 0, sp::kPageBoxTag);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    hint->setBoundPageScrollBox(box);
    hint->setPosition(SX(127), SY(15));
    left->addChild(hint, 0, sp::kPageHintTag);
    struct Arrow {
        int tag;
        const char* image;
        double x;
    };
    for (const Arrow& a : {Arrow{sp::kPreviousTag, kPreviousImage, 0}, Arrow{sp::kNextTag, kNextImage, 240}}) {
        auto b = ZUButton::button();
        if (const std::string img = RES(a.image); !img.empty()) b->setBackgroundImage(img);
        b->setContentSize({SX(15), SY(30)});
        b->setPosition(SX(a.x), SY(120));
        left->addChild(b, 1, a.tag);
    }

    auto right = newPanel(sp::kRightPanelTag, 205, 260, ZUDragNode::EnumFrameTypeTip2);
    right->setPosition(SX(260), 0);
    page->addChild(right, 0, sp::kRightPanelTag);
    auto levelUp = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    levelUp->setTitle(L(kLevelUpTitle));
    levelUp->setContentSize({SX(90), SY(32)});
    levelUp->setPosition(SX(58), SY(8));
    right->addChild(levelUp, 0, sp::kLevelUpTag);
    // The stage label lives inside the icon frame, so without the frame image both are absent;
    // fillRightPanel looks for the frame before it uses either.
    if (auto frame = NewImageNode(kIconFrameImage)) {
        frame->setContentSize({SX(40), SY(40)});
        frame->setPosition(SX(15), SY(205));
        auto stage = newLabel("", 13);
        stage->setPosition(SX(50), SY(12));
        frame->addChild(stage, 0, sp::kPanelStageTag);
        right->addChild(frame, 0, sp::kIconFrameTag);
    }
    struct Box {
        int tag, textTag;
        double y, h;
    };
    for (const Box& b : {Box{sp::kDescriptionBoxTag, sp::kDescriptionTag, 120, 80}, Box{sp::kCostBoxTag, sp::kCostTag, 70, 48}}) {
        auto frame = newPanel(b.tag, 190, b.h, ZUDragNode::EnumFrameTypeRound);
        frame->setPosition(SX(7), SY(b.y));
        auto text = ZUTextBox::boxWithWidthHeight(SX(180), SY(b.h - 6));
        text->setPosition(SX(5), SY(3));
        frame->addChild(text, 0, b.textTag);
        right->addChild(frame, 0, b.tag);
    }
    if (auto sign = NewImageNode(kHonourSignImage)) {
        sign->setPosition(SX(10), SY(46));
        right->addChild(sign, 0, sp::kHonourSignTag);
    }
    auto honour = newPanel(sp::kHonourBoxTag, 120, 22, ZUDragNode::EnumFrameTypeListGold);
    honour->setPosition(SX(40), SY(44));
    right->addChild(honour, 0, sp::kHonourBoxTag);
    return page;
}

int SkillNode1::pageShown() const {
    auto box = m_pPage.get();
    // Without a box the answer is 0, the same as for the hero's page, so a caller that must tell
    // the two apart tests m_pPage itself.
    return box ? box->getPageIndex() : 0;
}

NodePtr SkillNode1::pageAt(int index) const {
    auto box = m_pPage.get();
    return box ? find(box, index) : nullptr;
}

NodePtr SkillNode1::addPage(int index) {
    auto box = m_pPage.get();
    SkillNode2* pages = layerModule<SkillNode2>();
    if (!box || !pages) return nullptr;
    NodePtr page = pages->initControl();
    if (!page) return nullptr;
    // New cells start hidden and fillPage shows those it fills, so an owner with fewer skills than
    // cells has no empty ones on the page.
    for (int k = 1; k <= sp::kCells; ++k)
        if (NodePtr cell = at(page, sp::cellTag(k))) cell->setIsVisible(false);
    // The index gives both the place and the tag. m_skillNodeSizeWidth must have been set by
    // showSkillNode before, or the pages would lie on top of one another.
    page->setPosition(m_skillNodeSizeWidth * index, 0);
    box->addChild(page, 0, index);
    return page;
}

// ---- host entries

void SkillNode1::showSkillNode() {
    std::shared_ptr<ZUWindow> wnd = roleWindow();
    if (!wnd) return;
    // Records that are still held are used again; the server is asked just when there are none.
    // The skills of partners are asked for one owner at a time while paging, in requestEudMagic.
    if (m_stAllMagicInfo.empty()) sendQueryMagic(Hero::getSingleton()->getID());
    NodePtr base = find(wnd, sp::kPageNodeTag);
    // The page is built once for a window and later made visible again. The node references and
    // handlers below are set in both cases, because the references may have been forgotten in the
    // meantime.
    if (!base) {
        base = initControl();
        wnd->addChild(base, 1, sp::kPageNodeTag);
    } else {
        base->setIsVisible(true);
    }
    m_pBaseNode = base;
    m_pDragNode = at(base, sp::kRightPanelTag);
    NodePtr left = at(base, sp::kLeftPanelTag);
    m_pPage = left ? at<ZUPageScrollBox>(left, sp::kPageBoxTag) : nullptr;
    if (left) {
        luaSetSelectorOnClicked(at(left, sp::kPreviousTag), on<&SkillNode1::previousPage>());
        luaSetSelectorOnClicked(at(left, sp::kNextTag), on<&SkillNode1::nextPage>());
    }
    auto box = m_pPage.get();
    if (!box) return;
    box->luaSetSelectorOnScrollToNext(on<&SkillNode1::scrolledToNext>());
    m_skillNodeSizeWidth = SX(sp::kPageWidth);
    Hero* hero = Hero::getSingleton();
    // The hero counts as one page and each fighting partner as one more: two of them give 3, and
    // createAllNode adds pages 1 and 2. Page 0 is left to fillPage, which makes it when the hero's
    // record is filled.
    int maxPage = 1;
    for (int i = 0; i < hero->partnerSize(); ++i)
        if (isParterFighter(hero->getPartnerWithPos(i)->nID)) ++maxPage;
    if (maxPage > 1) createAllNode(maxPage);
}

void SkillNode1::hideSkillNode() {
    // Nodes, records and selection stay, so showSkillNode can bring the same page back without
    // building it again.
    if (NodePtr base = m_pBaseNode.get()) base->setIsVisible(false);
}

void SkillNode1::createAllNode(int maxPage) {
    auto box = m_pPage.get();
    if (!box || maxPage <= 1) return;
    for (int index = 1; index < maxPage; ++index) {
        // The pages found here were added in order, so the loop ends at the first one that exists.
        // If one is still absent when its owner's record is filled, fillPage adds it.
        if (pageAt(index)) break;
        addPage(index);
    }
    const double width = m_skillNodeSizeWidth * maxPage;
    ZUSize content = box->getScrollContentSize();
    // A scroll height of 0 is replaced by the box's own height, because the new size is applied
    // just when both width and height are above zero.
    if (content.height <= 0) content.height = box->getContentSize().height;
    if (width > 0 && content.height > 0) box->setScrollContentSize({width, content.height});
}

void SkillNode1::loadSkillData() {
    // It stands before the first fillPage so that the hero's and the partners' pages share the
    // same answers. Its destructor ends the sharing on the early return too.
    const FillLookupsScope lookups;
    Hero* hero = Hero::getSingleton();
    hero->stopAutoMove();
    auto box = m_pPage.get();
    if (!box) return;
    box->setScrollVertical(false);
    std::optional<int> firstHeroCell;
    for (size_t r = 0; r < m_stAllMagicInfo.size(); ++r) {
        if (m_stAllMagicInfo[r].idOwner != hero->getID()) continue;
        firstHeroCell = fillPage(0, r, hero->getName(), heroNameColour());
        break;
    }
    m_skillOwnerIndex[0] = hero->getID();
    int index = 1;
    for (int i = 0; i < hero->partnerSize(); ++i) {
        const PartnerInfo* partner = hero->getPartnerWithPos(i);
        if (!isParterFighter(partner->nID)) continue;
        auto record = std::find_if(m_stAllMagicInfo.begin(), m_stAllMagicInfo.end(),
                                   [&](const stMagicInfo1& m) { return m.idOwner == partner->nID; });
        // A partner without a record uses up no page number: when the first of two has none, the
        // second is filled into page 1. m_skillOwnerIndex follows the same count.
        if (record == m_stAllMagicInfo.end()) continue;
        fillPage(index, static_cast<size_t>(record - m_stAllMagicInfo.begin()), partner->strName,
                 levelNameColour(partner->usLevel));
        m_skillOwnerIndex[index] = partner->nID;
        ++index;
    }
    // The selection comes last because markSelected recognises the cell by the button tag that
    // fillPage has given it.
    if (firstHeroCell) select(*firstHeroCell, false);
}

std::optional<int> SkillNode1::fillPage(int index, size_t recordIndex, const std::string& owner, ZUColor ownerColour) {
    const stMagicInfo1& record = m_stAllMagicInfo[recordIndex];
    std::optional<int> first;
    int k = 0;
    NodePtr page;
    for (size_t j = 0; j < record.Data.size(); ++j) {
        const stMagicInfo2& skill = record.Data[j];
        const ShownSkill& shown = shownSkill(skill);
        const MagicTypeRecord* type = shown.record;
        if (!type) continue;
        // The page is looked up or added at the first skill that has a cell, so a record without
        // such skills creates no empty page.
        if (!page) {
            page = pageAt(index);
            if (!page) page = addPage(index);
            if (!page) return first;
            if (auto* label = ZUTypeCast::kindCast<ZULabel>(page->childByTag(sp::kOwnerLabelTag))) {
                label->setString(owner);
                label->setColor(ownerColour);
            }
        }
        // k counts the cells in use, while j is the position in the record and also moves past
        // skills without a type record. Skills beyond the last cell are not shown.
        if (++k > sp::kCells) break;
        ZUNode* cell = page->childByTag(sp::cellTag(k));
        if (!cell) continue;
        cell->setIsVisible(true);
        const SkillLevelLook& look = shown.look;
        const CellParts parts = cellParts(*cell, k);
        if (parts.frame) showIcon(*parts.frame, shown.icon, look, sp::kCellIconTag, sp::kCellEffectTag);
        for (ZUNode* part : {parts.name, parts.stage}) {
            auto* label = ZUTypeCast::kindCast<ZULabel>(part);
            if (!label) continue;
            label->setString(part == parts.name ? type->name : shown.stage);
            label->setColor(look.color);
        }
        if (ZUButton* button = parts.button) {
            // Both positions count from 1, so a tag is never 0. The third skill of the first
            // record gets kTagsPerRecord + 3, from which select regains 1 by division and 3 by
            // remainder. This works as long as j + 1 stays below kTagsPerRecord.
            const int tag = static_cast<int>(recordIndex + 1) * sp::kTagsPerRecord + static_cast<int>(j + 1);
            button->setTag(tag);
            button->luaSetSelectorOnClicked(on<&SkillNode1::selectSkill>());
            if (!first) first = tag;
        }
    }
    return first;
}

const SkillNode1::ShownSkill& SkillNode1::shownSkill(const stMagicInfo2& skill) {
    // Entries are found by type and level and last until wndClose, so a level-up leads to a new
    // entry instead of changing one. A skill without a type record is kept as well, with a null
    // record. fillPage is done with the returned reference before it asks for the next skill,
    // which may append to the store.
    for (const ShownSkill& s : m_shownSkills)
        if (s.type == skill.nMagicType && s.level == skill.ucLevel) return s;
    ShownSkill s;
    s.type = skill.nMagicType;
    s.level = skill.ucLevel;
    s.record = shownType(skill);
    if (s.record) {
        s.icon = skillIcon(s.record->faction_photo);
        s.look = skillLevelLook(skill.ucLevel);
        stageText(s.stage, cellSkillStage(skill.ucLevel), stageWords());
    }
    m_shownSkills.push_back(std::move(s));
    return m_shownSkills.back();
}

// ---- selecting

void SkillNode1::selectSkill(int tag) { select(tag, false); }

// With keep set, as after a level-up reply, the owner and page of the earlier selection stay, even
// if the player has moved to another page since.
void SkillNode1::select(int tag, bool keep) {
    if (tag == 0 || !m_pPage.get()) return;
    const size_t recordIndex = static_cast<size_t>(tag / sp::kTagsPerRecord);
    const size_t skillIndex = static_cast<size_t>(tag % sp::kTagsPerRecord);
    // A button can outlast the records its tag refers to, for instance after wndClose has emptied
    // the store. A tag below kTagsPerRecord gives record 0 and is turned away as well.
    if (recordIndex < 1 || recordIndex > m_stAllMagicInfo.size()) return;
    const stMagicInfo1& record = m_stAllMagicInfo[recordIndex - 1];
    if (skillIndex < 1 || skillIndex > record.Data.size()) return;
    const uint32_t skillId = record.Data[skillIndex - 1].skillId();
    // The id plus one is the key of the next level: the panel shows its record and costs, and
    // levelUp sends it.
    m_skillLevelUpTag = skillId + 1;
    if (!keep) {
        // The owner of the selected skill's record: the page shown owns the cells touched on it,
        // and a fill's selection of the hero's skill goes with the hero whatever page shows.
        m_skillIdOwner = record.idOwner;
        m_skillCurPage = pageShown();
    }
    m_skillCurTag = tag;
    // The owner must be set by now, since showCosts compares the level requirement with
    // ownerLevel, which reads m_skillIdOwner.
    fillRightPanel(skillId + 1);
    markSelected(tag);
    if (!GuidePoint_LuaAddCount(GUIDE_TYPE_Skill, 0)) GuidePoint_LuaAddCount(GUIDE_TYPE_Skill, 1);
}

void SkillNode1::markSelected(int tag) {
    auto box = m_pPage.get();
    if (!box) return;
    const NodePtr shownPage = pageAt(pageShown());
    // The old mark may be on a page that is not showing, so it is taken off wherever it is, while
    // the new one goes on the shown page alone. A fill that selects the hero's skill while a
    // partner's page shows therefore leaves no mark.
    for (const auto& page : box->getChildren()) {
        for (int k = 1; k <= sp::kCells; ++k) {
            ZUNode* cell = page->childByTag(sp::cellTag(k));
            const CellParts parts = cell ? cellParts(*cell, k) : CellParts{};
            ZUNode* frame = parts.frame;
            if (!frame) continue;
            if (frame->childByTag(sp::m_tag_skillAni)) frame->removeChildByTag(sp::m_tag_skillAni);
            const ZUButton* button = parts.button;
            if (page != shownPage || !button || button->getTag() != tag) continue;
            LookfaceParser* parser = LookfaceParser::getSingleton();
            if (parser) addCentred(*frame, parser->getAnimationByIndex(sp::kSelectionAnimation, sp::kSelectionAnimation), sp::m_tag_skillAni);
        }
    }
}

uint32_t SkillNode1::ownerLevel() const {
    Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero->getHeroInfo();
    const int heroLevel = info ? info->ucLevel : 0;
    // The lower bound of 0 matters for the cast: a negative level would become a huge unsigned
    // number and meet any requirement. Without a selected owner, or when the partner is not found,
    // the hero's level counts.
    if (!m_skillIdOwner || (info && *m_skillIdOwner == info->nID)) return static_cast<uint32_t>(std::max(0, heroLevel));
    const PartnerInfo* partner = hero->getPartner(*m_skillIdOwner);
    return static_cast<uint32_t>(std::max(0, partner ? partner->usLevel : heroLevel));
}

void SkillNode1::fillRightPanel(uint32_t target) {
    NodePtr panel = m_pDragNode.get();
    const TableParser* table = TableParser::getSingleton();
    const HeroInfo* hero = Hero::getSingleton()->getHeroInfo();
    if (!panel || !table || !hero) return;
    const MagicTypeRecord* type = table->getMagicTypeByKey(target);
    // At the highest level there is no record for the next key, so the panel falls back to target
    // - 1, which is the selected skill's own id. Otherwise it describes the level to be gained.
    if (!type || type->id == 0) type = table->getMagicTypeByKey(target - 1);
    if (!type) return;
    const SkillLevelLook look = skillLevelLook(type->level);
    if (NodePtr frame = at(panel, sp::kIconFrameTag)) {
        showIcon(*frame, skillIcon(type->faction_photo), look, sp::kPanelIconTag, sp::kPanelEffectTag);
        if (auto stage = at<ZULabel>(frame, sp::kPanelStageTag)) {
            std::string text = L("str9134");
            text += stageText({look.tier, look.level}, stageWords());
            stage->setString(std::move(text));
            stage->setColor(look.color);
        }
    }
    if (NodePtr box = at(panel, sp::kDescriptionBoxTag)) setTextBox(*box, sp::kDescriptionTag, type->description);
    showCosts(*panel, target);
    showHonour(*panel, hero->dwBattleHonor);
}

void SkillNode1::showCosts(ZUNode& panel, uint32_t target) {
    const HeroInfo* hero = Hero::getSingleton()->getHeroInfo();
    const MagicStudyRecord* study = TableParser::getSingleton()->getMagicStudyByKey(target);
    // No study record for the next key means there is nothing left to learn. In that case m_Money
    // and m_Godexp keep the amounts of an earlier selection, but the button gets an empty handler,
    // so levelUp does not act on them from here.
    const bool highest = !study || study->id == 0;
    NodePtr box = at(&panel, sp::kCostBoxTag);
    bool ready = true;
    if (!highest) {
        if (box) box->removeChildByTag(sp::kHighestTag);
        // These amounts are kept for levelUp, which compares them with what the hero owns at the
        // moment of the press.
        m_Money = study->money;
        m_Godexp = study->godexp;
        // Each line after the money line starts with a break, whether a money line stands or not;
        // "*2" marks a requirement not met.
        std::string lines;
        auto line = [&](const char* lead, bool met, const char* key, int64_t amount) {
            lines += lead;
            if (!met) {
                lines += kShortMark;
                ready = false;
            }
            lines += L(key) + std::to_string(amount);
        };
        // A requirement of 0 gets no line. With money 500 that the hero has, no honour need, and
        // level 30 against an owner of level 25, the text is the str9135 words and 500, then
        // "_*2", the str9137 words and 30; ready ends up false.
        if (study->money > 0) line("", hero->dwMoney >= study->money, "str9135", study->money);
        if (study->godexp > 0) line("_", hero->dwBattleHonor >= study->godexp, "str9136", study->godexp);
        if (study->need_level > 0)
            line("_", ownerLevel() >= static_cast<uint32_t>(study->need_level), "str9137", study->need_level);
        if (box) setTextBox(*box, sp::kCostTag, lines);
    } else if (box) {
        setTextBox(*box, sp::kCostTag, "");
        // Selecting the same highest-level skill again would otherwise stack a second label on the
        // first. The other branch removes it when a skill with costs is selected.
        if (!box->getChildByTag(sp::kHighestTag)) {
            auto label = newLabel(L(kHighestKey), 15);
            label->setColor(color_green);
            label->setAnchorPoint(ANCHOR_CENTER);
            const ZUSize size = box->getContentSize();
            label->setPosition(size.width / 2, size.height / 2);
            box->addChild(label, 1, sp::kHighestTag);
        }
    }
    auto button = at<ZUButton>(&panel, sp::kLevelUpTag);
    const std::string &readyImage = RES(kReadyImage), &notReadyImage = RES(kNotReadyImage);
    // Title, type, greyness and handler change together or not at all; without either picture the
    // button keeps its former state.
    if (!button || readyImage.empty() || notReadyImage.empty()) return;
    const bool lit = !highest && ready;
    button->setTitle("");
    button->setTitleImage(lit ? readyImage : notReadyImage);
    button->setButtonType(lit ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
    button->setIsGrey(!lit);
    if (highest) {
        button->luaSetSelectorOnClicked([](int) {});  // the highest level: the button does nothing
    } else {
        // Bound even when a requirement is not met, because levelUp itself picks the prompt that
        // names the shortage.
        button->luaSetSelectorOnClicked(on<&SkillNode1::levelUp>());
    }
}

void SkillNode1::showHonour(ZUNode& panel, uint32_t honour) {
    NodePtr box = at(&panel, sp::kHonourBoxTag);
    if (!box) return;
    // The old digits go first, since the number is built anew from pictures on each selection. If
    // no digits can be made, the box stays empty.
    box->removeAllChildrenWithCleanup();
    NodePtr digits = getImageNumber(honour, kHonourStrip, SX(12.2), SY(18), SX(8));
    if (!digits) return;
    digits->setAnchorPoint({0, 0.5});
    digits->setPosition(SX(4), box->getContentSize().height / 2);
    box->addChild(digits, 0, sp::kHonourDigitsTag);
}

// ---- the level-up

void SkillNode1::levelUp() {
    const HeroInfo* hero = Hero::getSingleton()->getHeroInfo();
    if (!hero) return;
    // One prompt appears at most: when money and honour are both short, the money prompt wins. An
    // amount not yet known counts as 0 and blocks nothing, but the request still needs an owner
    // and a target, so without a selection nothing is sent.
    if (m_Money.value_or(0) > hero->dwMoney) {
        GuidePoint_shopBuyTip();
    } else if (m_Godexp.value_or(0) > hero->dwBattleHonor) {
        showBattleHonorPrompt();
    } else if (m_skillIdOwner && m_skillLevelUpTag) {
        Request(_MSG_MAGICINFO, SCRIPT_MAGICTYPE_LEVEL_UP_OK).u32(*m_skillIdOwner).u32(*m_skillLevelUpTag).send();
    }
    // The guide counts go up after a prompt as well as after a request.
    GuidePoint_LuaAddCount(GUIDE_TYPE_Skill, 1);
    GuidePoint_LuaAddCount(GUIDE_TYPE_Skill, 2);
}

// ---- paging

void SkillNode1::previousPage() {
    auto box = m_pPage.get();
    if (!box) return;
    const int index = pageShown();
    if (index == 0) return;
    // Pages lie side by side, each one box width apart, so page 2 moves back to an offset of one
    // width.
    box->setOffset({(index - 1) * box->getContentSize().width, 0});
}

void SkillNode1::nextPage() {
    auto box = m_pPage.get();
    if (!box) return;
    const int index = pageShown();
    // Asked before the test for the last page, so pressing the arrow there still fetches the
    // skills of a further partner. With 3 pages, index 1 moves on to page 2, while index 2 is
    // above 3 - 2 and stays.
    requestEudMagic(index);
    if (index > box->getPageCount() - 2) return;
    box->setOffset({(index + 1) * box->getContentSize().width, 0});
}

void SkillNode1::scrolledToNext() {
    // Counts from the page reached instead of the page left: arriving on page 1 passes 0, the same
    // as nextPage does from page 0.
    if (m_pPage.get()) requestEudMagic(pageShown() - 1);
}

void SkillNode1::requestEudMagic(int n) {
    Hero* hero = Hero::getSingleton();
    int ordinal = 0;
    for (int i = 0; i < hero->partnerSize(); ++i) {
        const uint32_t id = hero->getPartnerWithPos(i)->nID;
        if (!isParterFighter(id)) continue;
        ++ordinal;
        // Fighting partners are numbered from 1, like their pages. With n = 1 the first is passed
        // over and the second is asked, or the next after it that has not been asked. One call
        // sends one request at most, and an owner is not asked again until wndClose clears the
        // table.
        if (ordinal <= n || m_skillTmpMagicTable.count(id)) continue;
        m_skillTmpMagicTable.insert(id);
        sendQueryMagic(id);
        return;
    }
}

void SkillNode1::sendQueryMagic(uint32_t owner) { Request(_MSG_MAGICINFO, SCRIPT_MAGICTYPE_QUERY_MAGIC).u32(owner).send(); }

// ---- replies

void SkillNode1::recvMagicData(ZUDataTransStream* s) {
    // The waiting window closes before the reply is tested, so a missing or broken reply does not
    // leave it standing.
    CloseWaitWnd();
    if (!s) return;
    std::optional<stMagicInfo1> record = stMagicInfo1::initWithStream(*s);
    if (!record) return;
    const bool stored = std::any_of(m_stAllMagicInfo.begin(), m_stAllMagicInfo.end(),
                                    [&](const stMagicInfo1& m) { return m.idOwner == record->idOwner; });
    // The first record of an owner stays, and a repeated one is dropped. Records are added at the
    // end, so button tags given in earlier fills still point to the right ones.
    if (!stored) m_stAllMagicInfo.push_back(std::move(*record));
}

void SkillNode1::recvMagicUpdata(ZUDataTransStream* s) {
    CloseWaitWnd();
    if (!s) return;
    std::optional<stMagicInfo1> update = stMagicInfo1::initWithStream(*s);
    if (!update) return;
    for (stMagicInfo1& record : m_stAllMagicInfo) {
        if (record.idOwner != update->idOwner) continue;
        record.ucAmount = update->ucAmount;
        // Levels alone are changed, and just for skill types the record already has. Its length
        // and order stay, so the tags on the buttons remain valid.
        for (const stMagicInfo2& pair : update->Data)
            for (stMagicInfo2& skill : record.Data)
                if (skill.nMagicType == pair.nMagicType) skill.ucLevel = pair.ucLevel;
    }
    if (!m_skillCurTag || !m_skillLevelUpTag) return;
    // The cell is looked for on the page that was showing when the skill was selected, since the
    // player may have turned the page while waiting.
    NodePtr page = pageAt(m_skillCurPage.value_or(pageShown()));
    // m_skillLevelUpTag still names the level that was requested, so its record holds the name,
    // icon and level the cell must show now.
    const MagicTypeRecord* type = TableParser::getSingleton()->getMagicTypeByKey(*m_skillLevelUpTag);
    if (page && type && type->id != 0) {
        for (int k = 1; k <= sp::kCells; ++k) {
            NodePtr cell = at(page, sp::cellTag(k));
            auto button = cell ? cellButton(*cell) : nullptr;
            if (!button || button->getTag() != *m_skillCurTag) continue;
            const SkillLevelMsg look = GlobalFunction_getSkillLevelMsg(type->level);
            if (NodePtr frame = at(cell, sp::cellIconFrameTag(k))) {
                // The effect is always replaced because its picture depends on the level; the icon
                // is added just where the frame has none.
                frame->removeChildByTag(sp::kCellEffectTag);
                if (!frame->getChildByTag(sp::kCellIconTag))
                    addCentred(*frame, NewImageNode(skillIconPath(type->faction_photo)), sp::kCellIconTag);
                addLevelEffect(*frame, look, sp::kCellEffectTag);
            }
            if (auto name = at<ZULabel>(cell, sp::cellNameTag(k))) {
                name->setString(type->name);
                name->setColor(look.color);
            }
            if (auto stage = at<ZULabel>(cell, sp::cellStageTag(k))) {
                stage->setString(stageText(cellSkillStage(type->level)));
                stage->setColor(look.color);
            }
        }
    }
    // Runs after the repainting because it moves m_skillLevelUpTag on to the following level. The
    // stored level is already the new one, so the panel now shows the costs of the next step.
    select(*m_skillCurTag, true);
}

// ---- release

void SkillNode1::releaseControl() {
    // The node references go first; wndClose then clears the data and releases the page layout.
    m_pBaseNode.reset();
    m_pDragNode.reset();
    m_pPage.reset();
    wndClose();
}

void SkillNode1::wndClose() {
    if (SkillNode2* pages = layerModule<SkillNode2>()) pages->releaseControl();
    m_stAllMagicInfo.clear();
    // These entries hold pointers to table records and icon paths as well as finished texts, so
    // the next opening looks them up afresh.
    m_shownSkills.clear();
    m_skillOwnerIndex.clear();
    // Forgetting which owners were asked lets partners be queried again after the window is opened
    // anew, which is needed because their records have just been cleared.
    m_skillTmpMagicTable.clear();
    m_skillLevelUpTag.reset();
    m_skillIdOwner.reset();
    m_skillCurTag.reset();
    m_skillCurPage.reset();
    m_Money.reset();
    m_Godexp.reset();
}

// ---- records

stMagicInfo2 stMagicInfo2::initWithStream(ZUDataTransStream& s) {
    stMagicInfo2 m;
    m.nMagicType = s.readInt();
    m.ucLevel = static_cast<uint8_t>(s.readByte());
    return m;
}

std::optional<stMagicInfo1> stMagicInfo1::initWithStream(ZUDataTransStream& s) {
    stMagicInfo1 m;
    m.idOwner = s.readInt();
    m.ucAmount = static_cast<uint8_t>(s.readByte());
    // A record counts as a whole or not at all: if the head is short or fewer skills can be read
    // than announced, the caller gets nothing and the stored list stays unchanged.
    if (s.isShort() || !readAllRecords(s, m.ucAmount, m.Data)) return std::nullopt;
    return m;
}

// ---- the face

void SkillNode1_showMainInterfaceSkill() {
    if (auto main = getMainInterface()) {
        // The type is set before the click so that it is in place while the main interface handles
        // the button.
        Hero::getSingleton()->setOpenBagType(1);
        main->onClickHero(1001);
    }
    ControllerPtr ctrl = getCurentSceneWindowController(sp::kRoleWindowTag);
    if (!ctrl) return;
    // The handler captures nothing and looks the window up again when the push has ended, so a
    // window that has gone by then is simply not found.
    ctrl->luaSetSelectorOnEvent([](int, int event) {
        if (event != LuaControllerEventPushEnded) return;
        std::shared_ptr<ZUWindow> wnd = roleWindow();
        auto tabs = wnd ? at<ZUMultiPage>(wnd, sp::kRoleTabsTag) : nullptr;
        if (tabs) tabs->selectPageWithIndex(sp::kSkillTabIndex);
    });
}

NodePtr SkillNode1_m_pBaseNode() {
    SkillNode1* m = module();
    return m ? m->m_pBaseNode.get() : nullptr;
}
NodePtr SkillNode1_m_pDragNode() {
    SkillNode1* m = module();
    return m ? m->m_pDragNode.get() : nullptr;
}
NodePtr SkillNode1_m_pPage() {
    SkillNode1* m = module();
    return m ? m->m_pPage.get() : nullptr;
}

void SkillNode1_forgetNodes() {
    if (SkillNode1* m = module()) {
        // Records, selection and amounts are not touched here; they last until wndClose.
        m->m_pBaseNode.reset();
        m->m_pDragNode.reset();
        m->m_pPage.reset();
    }
}

void SkillNode1_wndClose() {
    if (SkillNode1* m = module()) m->wndClose();
}
