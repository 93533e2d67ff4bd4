/*
 * Turns two server records into the talents window. The talent-open record fills CompletionTalent
 * and draws the stunt column; picking a stunt sends its type, and the talent-info record fills
 * UnfinishedTalent and redraws the talent buttons. nowPosSkill ties the two together: it marks the
 * highlighted stunt and selects the image learnt talents are lit with, so the stunt list has to be
 * in before a record can light anything. bAniPlayer decides whether a record is revealed by the
 * timer or lit in one go. Closing the window drops all this state.
 */
#include "layer/honours/people_talent.h"

#include "host/game/lookface.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/scheduler.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"

#include <algorithm>
#include <string>

LAYER_MODULE(PeopleTalenSystem);

namespace tl = talent;

namespace {

constexpr const char* kStuntNormalImage = "img/img8002.png";
constexpr const char* kStuntSelectedImage = "img/img8003.png";
constexpr const char* kNotLearntImage = "img/img5083.png";
// The selected stunt's type is added to this number: type 2 lights its talents with
// img/img5112.png.
constexpr int kLearntImageBase = 5110;
constexpr int kGlowGroup = 1101, kGlowIndex = 1120;
constexpr int kOpeningGroup = 1108, kOpeningIndex = 1146;
constexpr int kStuntGlowGroup = 1109, kStuntGlowIndex = 1147;
constexpr double kAnimationX = 190, kAnimationY = 160;
constexpr double kStuntButtonW = 90, kStuntButtonH = 34;

// Null when there is no parser; callers test the result and go on without the animation.
std::shared_ptr<ZUAnimationNode> animation(int group, int index) {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    return looks ? looks->getAnimationByIndex(group, index) : nullptr;
}

}  // namespace

TalentStunt TalentStunt::initWithStream(ZUDataTransStream& s) {
    TalentStunt t;
    s.readText(t.name);
    t.photo = s.readInt();
    s.readText(t.description);
    t.type = static_cast<uint16_t>(s.readShort());
    return t;
}

// The reads follow the order of the fields in the message, so they can't be rearranged; the state
// byte comes before the text.
TalentInfo TalentInfo::initWithStream(ZUDataTransStream& s) {
    TalentInfo t;
    s.readText(t.name);
    t.photo = s.readInt();
    t.isLearn = static_cast<uint8_t>(s.readByte());
    s.readText(t.description);
    t.needSoul = s.readInt();
    t.type = static_cast<uint16_t>(s.readShort());
    return t;
}

PeopleTalenSystem* PeopleTalenSystem::get() { return layerModule<PeopleTalenSystem>(); }

void PeopleTalenSystem::load() {
    init();
}

void PeopleTalenSystem::init() {
    LuaData* data = LuaData::getSingleton();
    if (!data) return;
    data->luaSetSelectorOnRecvData(on<&PeopleTalenSystem::processOpenUserTalent>(), LuaData_MSG_MAGICS_OPEN_USERTALENT);
    data->luaSetSelectorOnRecvData(on<&PeopleTalenSystem::processSendTalentInfo>(), LuaData_MSG_MAGICS_SEND_TALENTINFO);
}

// Talent k counts from 1: k = 1 is tag 11 and k = 20 is tag 30.
std::shared_ptr<ZUButton> PeopleTalenSystem::talentButton(int k) const {
    return m_screen.at<ZUButton>(TagPath{tl::kFirstTalentTag - 1 + k});
}

// The bound for each loop and check on k: it never exceeds the record's size, so talents[k - 1]
// stays in range, and it is 0 before a record has come.
int PeopleTalenSystem::buttonCount() const {
    if (!UnfinishedTalent) return 0;
    return std::min(static_cast<int>(UnfinishedTalent->talents.size()), tl::kMaxTalents);
}

std::optional<int> PeopleTalenSystem::selectedStuntType() const {
    // The range check also refuses 0, which an empty stunt list leaves as the selection. Presses
    // store a button's tag, which is a type, while this reads a place; the two agree as long as
    // the types run from 1 to n in list order.
    if (!nowPosSkill || *nowPosSkill < 1 || static_cast<size_t>(*nowPosSkill) > CompletionTalent.size()) return std::nullopt;
    return CompletionTalent[static_cast<size_t>(*nowPosSkill) - 1].type;
}

// ---- the records

void PeopleTalenSystem::processOpenUserTalent() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s || !readOpenUserTalentData(*s)) return;
    showTalentWindow();
}

bool PeopleTalenSystem::readOpenUserTalentData(ZUDataTransStream& s) {
    const uint32_t n = s.readByte();
    // A body without even a count is refused and the old list stands. A count of 0 is valid and
    // empties the list.
    if (s.isShort()) return false;
    std::vector<TalentStunt> read;
    readRecords(s, n, read);
    CompletionTalent.clear();
    for (TalentStunt& stunt : read) {
        // The type is the button's tag in the column, so it must be unique. A repeated type
        // overwrites the earlier entry in place: types 1, 2, 1 give two stunts, the first with the
        // data of the third record.
        auto same = std::find_if(CompletionTalent.begin(), CompletionTalent.end(),
                                 [&stunt](const TalentStunt& t) { return t.type == stunt.type; });
        if (same != CompletionTalent.end())
            *same = std::move(stunt);
        else
            CompletionTalent.push_back(std::move(stunt));
    }
    // With nothing selected yet the last stunt is taken; a selection already made survives a
    // refresh.
    if (!nowPosSkill) nowPosSkill = static_cast<int>(CompletionTalent.size());
    return true;
}

void PeopleTalenSystem::processSendTalentInfo() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s || !readTalentInfoData(*s)) return;
    refreshTalentInfo();
}

bool PeopleTalenSystem::readTalentInfoData(ZUDataTransStream& s) {
    // Read into a local and moved over at the end, so a refused record leaves UnfinishedTalent
    // untouched.
    Unfinished record;
    s.readText(record.stuntName);
    record.stuntPhoto = s.readInt();
    s.readText(record.stuntDescription);
    record.soul = s.readInt();
    const uint32_t n = s.readByte();
    if (s.isShort()) return false;  // cut before its talents: the last record stands
    readRecords(s, n, record.talents);
    UnfinishedTalent = std::move(record);
    return true;
}

// ---- the window

void PeopleTalenSystem::showTalentWindow() {
    // A second showing (the window already standing) refreshes the one that stands.
    if (m_screen.open<&PeopleTalenSystem::talentWindow, &PeopleTalenSystem::onCloseWnd>(Screen::How::Push)) {
        m_screen.bindEvent<&PeopleTalenSystem::ctrlEvent>();
        std::shared_ptr<ZUWindow> wnd = m_screen.window();
        wnd->setFrameVisibled(false);
        wnd->setBackButtonVisibled(false);
    }
    if (auto panel = m_screen.at<ZUDragNode>(tl::kSoulPanel)) {
        panel->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
        panel->setFrameVisibled(true);
        panel->setIsVisible(true);
        // The soul button shares the talents' handler, which tells it apart by tag 31.
        m_screen.bind<&PeopleTalenSystem::onClickTalentBtn>(tl::kSoulButton);
    }
    NodePtr column = m_screen.at(tl::kColumn);
    if (!column) return;
    const std::string normal = RES(kStuntNormalImage), selected = RES(kStuntSelectedImage);
    const double top = column->getContentSize().height;
    const std::optional<int> selectedType = selectedStuntType();
    for (size_t i = 0; i < CompletionTalent.size(); ++i) {
        const TalentStunt& stunt = CompletionTalent[i];
        // A button from an earlier showing is used again; its place and highlight are then set
        // below for old and new alike.
        auto button = find<ZUButton>(column, stunt.type);
        if (!button) {
            button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            button->setContentSize({SX(kStuntButtonW), SY(kStuntButtonH)});
            if (!normal.empty()) button->setBackgroundImage(normal);
            if (!selected.empty()) button->setSelectedImage(selected);
            button->setTitle(stunt.name);
            button->setTitleFontSize(F(15));
            button->luaSetSelectorOnClicked(on<&PeopleTalenSystem::onClickStuntBtn>());
            column->addChild(button, 0, stunt.type);
        }
        // Places are counted down from the column's top: with a height of 340 and no scaling the
        // first button is at 306, the second at 272.
        button->setPosition(0, top - SY(kStuntButtonH) * static_cast<double>(i + 1));
        // An empty selectedType equals no type, so nothing is highlighted then.
        if (selectedType == stunt.type && !selected.empty()) button->setBackgroundImage(selected);
    }
}

std::shared_ptr<ZUWindow> PeopleTalenSystem::talentWindow() { return ZUFunction::getUiById(tl::kWindowTag); }

void PeopleTalenSystem::cancelTimer() { m_reveal.cancel(); }

void PeopleTalenSystem::light(int k) {
    if (!UnfinishedTalent || k < 1 || k > buttonCount()) return;
    if (UnfinishedTalent->talents[static_cast<size_t>(k) - 1].isLearn != tl::kLearnt) return;
    const std::optional<int> type = selectedStuntType();
    auto button = talentButton(k);
    if (!button || !type) return;  // without a selected stunt a learnt talent stays unlit
    if (const std::string image = RES("img/img" + std::to_string(kLearntImageBase + *type) + ".png"); !image.empty())
        button->setTitleImage(image);
    // Added only when missing, so lighting a button twice does not stack two glows.
    if (!find(button, tl::kGlowTag))
        if (auto glow = animation(kGlowGroup, kGlowIndex)) {
            glow->setAnchorPoint(ANCHOR_CENTER);
            glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
            button->addChild(glow, 1, tl::kGlowTag);
        }
}

void PeopleTalenSystem::refreshTalentInfo() {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (!wnd || !UnfinishedTalent) return;
    // The emblem stays hidden until stuntUpAnimationEnd shows it, so an unfinished stunt has none.
    if (NodePtr emblem = m_screen.at(tl::kEmblem)) emblem->setIsVisible(false);
    wnd->removeChildByTag(tl::kAnimationTag);
    const auto& talents = UnfinishedTalent->talents;
    // The last talent of the record stands for the whole stunt; the others are not looked at.
    if (!talents.empty() && talents.back().isLearn == tl::kLearnt)
        if (auto opening = animation(kOpeningGroup, kOpeningIndex)) {
            opening->setAnchorPoint(ANCHOR_CENTER);
            opening->setPosition(SX(kAnimationX), SY(kAnimationY));
            opening->setAutoremoveOnComplete(true);
            opening->luaSetSelectorOnComplete(on<&PeopleTalenSystem::stuntUpAnimationEnd>());
            wnd->addChild(opening, 5, tl::kAnimationTag);
        }
    // An earlier reveal must stop before the buttons are reset, or its next tick would light
    // talents of the new record out of turn.
    cancelTimer();
    const std::string notLearnt = RES(kNotLearntImage);
    for (int k = 1; k <= buttonCount(); ++k) {
        auto button = talentButton(k);
        if (!button) continue;
        button->luaSetSelectorOnClicked(on<&PeopleTalenSystem::onClickTalentBtn>());
        if (!notLearnt.empty()) button->setTitleImage(notLearnt);
        button->removeChildByTag(tl::kGlowTag);
    }
    // The first record after opening or after picking a stunt uses the flag up; a later record of
    // the same stunt, such as one with a newly learnt talent, is lit at once.
    if (bAniPlayer) {
        nCount = 0;
        bAniPlayer = false;
        m_screen.every<&PeopleTalenSystem::onTimmer>(m_reveal, tl::kRevealSeconds);
    } else {
        for (int k = 1; k <= buttonCount(); ++k) light(k);
    }
    setLabel(m_screen.at<ZULabel>(tl::kSoulPoints), L("str5025") + " " + std::to_string(UnfinishedTalent->soul));
}

// One tick handles one talent, and an unlearnt one uses its tick without lighting. With three
// talents the ticks at 0.2, 0.4 and 0.6 s go to talents 1 to 3, and the fourth stops the timer.
void PeopleTalenSystem::onTimmer() {
    if (!m_screen.isOpen()) return;
    ++nCount;
    if (nCount <= buttonCount()) {
        light(nCount);
        return;
    }
    cancelTimer();
    nCount = 0;
}

void PeopleTalenSystem::stuntUpAnimationEnd() {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    if (!wnd) return;
    if (NodePtr emblem = m_screen.at(tl::kEmblem)) emblem->setIsVisible(true);
    // The glow takes over the opening animation's tag, so the next refresh clears whichever of the
    // two is there with one call.
    wnd->removeChildByTag(tl::kAnimationTag);
    if (auto glow = animation(kStuntGlowGroup, kStuntGlowIndex)) {
        glow->setAnchorPoint(ANCHOR_CENTER);
        glow->setPosition(SX(kAnimationX), SY(kAnimationY));
        wnd->addChild(glow, 5, tl::kAnimationTag);
    }
}

// ---- presses

void PeopleTalenSystem::onClickStuntBtn(int tag) {
    // Pressing the selected stunt again sends nothing and does not replay the reveal.
    if (nowPosSkill == tag) return;
    NodePtr column = m_screen.at(tl::kColumn);
    const std::string normal = RES(kStuntNormalImage), selected = RES(kStuntSelectedImage);
    // Without the column or either image the press is dropped before the selection changes, so
    // highlight and nowPosSkill stay in step.
    if (!column || normal.empty() || selected.empty()) return;
    if (nowPosSkill)
        if (auto old = find<ZUButton>(column, *nowPosSkill)) old->setBackgroundImage(normal);
    nowPosSkill = tag;
    if (auto now = find<ZUButton>(column, tag)) now->setBackgroundImage(selected);
    // The running reveal belongs to the stunt just left; the flag makes the record now asked for
    // start its own.
    cancelTimer();
    nCount = 0;
    bAniPlayer = true;
    sendLookStuntInfo(tag);
}

void PeopleTalenSystem::onClickTalentBtn(int tag) {
    if (tag == tl::kSoulButtonTag) {
        luaShowTip(L("str5024"), {}, {}, {}, {}, 15);
        return;
    }
    // Tag 13 gives k = 3, the record's talents[2].
    const int k = tag - (tl::kFirstTalentTag - 1);
    if (!UnfinishedTalent || k < 1 || k > buttonCount()) return;  // a button an earlier, longer record wired
    const TalentInfo& t = UnfinishedTalent->talents[static_cast<size_t>(k) - 1];
    // A learnt talent shows its text and a learnable one is asked for; a talent in any other state
    // ignores the press.
    if (t.isLearn == tl::kLearnt) {
        luaShowTip(t.description, {}, {}, {}, "*6--" + t.name + "--", 15);
    } else if (t.isLearn == tl::kLearnable) {
        sendLearnTalent(t.type);
        if (const auto guide = runningGuide()) {
            // Clearing the flag tells ctrlEvent that the guide's task was done, so closing the
            // window won't start the guide over.
            setRestartGuideFlag(*guide, false);
            showGuideStep(*guide, 5, 4);
        }
    }
}

void PeopleTalenSystem::sendLookStuntInfo(int type) {
    Request(_MSG_MAGICINFO, MSG_MAGICS_SEND_TALENTINFO).u16(static_cast<uint32_t>(type)).send(false);
}

// Nothing is marked as learnt here; the button changes when a talent-info record reports the new
// state.
void PeopleTalenSystem::sendLearnTalent(int type) {
    Request(_MSG_MAGICINFO, MSG_MAGICS_STUDY_USERTALENT).u16(static_cast<uint32_t>(type)).send(false);
}

std::optional<int64_t> PeopleTalenSystem::runningGuide() const {
    if (isGuideCanStart(GUIDE_TYPE_TALENT)) return GUIDE_TYPE_TALENT;
    if (isGuideCanStart(GUIDE_TYPE_FORMAT_1)) return GUIDE_TYPE_FORMAT_1;
    return std::nullopt;
}

// Opening sets the restart flag and moves the guide on. If the flag is still set when the window
// begins to close, no talent was asked for and the guide starts again; otherwise step -1 is shown.
// Without a guide that can start, the events do nothing.
void PeopleTalenSystem::ctrlEvent(int, int event) {
    const auto guide = runningGuide();
    if (!guide) return;
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(*guide, true);
        showGuideStep(*guide, 4, 3);
    } else if (event == LuaControllerEventPopBegan || event == LuaControllerEventRemoveBegan) {
        if (getRestartGuideFlag(*guide) == true)
            restartBeginnerGuide(*guide);
        else
            showGuideStep(*guide, -1);
    }
}

// Resets to the state of a fresh module: the next opening selects the last stunt again and its
// first talent record is revealed step by step.
void PeopleTalenSystem::onCloseWnd() {
    CompletionTalent.clear();
    UnfinishedTalent.reset();
    nowPosSkill.reset();
    nCount = 0;
    bAniPlayer = true;
}
