// The confirmation window 5903 and the result window 5899 of the career change.
#include "layer/partner/partner_transfer.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/face_image.h"
#include "host/kit/form.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/partner/partner_parts.h"

#include <array>
#include <string>

namespace {

constexpr const char* kTitleImage = "img/titile34.png";
constexpr const char* kFaceFrameImage = "img/new00002.png";
constexpr const char* kBetweenImage = "img/img5058.png";
constexpr const char* kShadowImage = "img/img2547.png";
constexpr const char* kKeepKey = "cost 1000 emoney keep some attri";
constexpr double kDetailStep = 222;  // 217 wide, 5 between
constexpr int kEffectGroup = 1103;
constexpr int kEffectIndex = 1119;
// Row 0 and column 0 hold the headings, which leaves three attack rows with three parts and a
// total. At 35 by 15 a cell, the form takes 175 by 60 units of the 217 by 190 card.
constexpr int kFormRows = 4, kFormColumns = 5;
constexpr double kCellWidth = 35, kCellHeight = 15;
constexpr int kNameTag = 21, kLevelTag = 22, kFaceTag = 23;
// The position in this array matches the order of the stat lines in showChangJobAnimation: life
// first, then the three attacks.
constexpr int kStatLineTags[4] = {24, 25, 26, 27};

// A stat of a detail or result line: the previous value and the signed difference after `mark`,
// or the value alone.
std::string compared(int64_t value, const int64_t* previous, const char* mark) {
    if (!previous) return std::to_string(value);
    const int64_t diff = value - *previous;
    // With a previous value of 100 and the mark " *7", a value of 120 gives "100 *7+20" and 80
    // gives "100 *7-20". The minus comes from to_string, so only the plus is added by hand. Equal
    // values end after the mark.
    std::string text = std::to_string(*previous) + mark;
    if (diff > 0) text += "+";
    if (diff != 0) text += std::to_string(diff);
    return text;
}

// The three attack rows of the form (rows 1 to 3, columns 1 to 4) from a record.
void writeAttackRows(ZUForm& form, const stChangeJobDetail& r) {
    // The sums are made in 64 bits. Each inner array is one form row: the base value and its two
    // additions.
    const std::array<std::array<int64_t, 3>, 3> rows = {{{r.baseAtk, r.traomAtk, r.medicineAtk},
                                                          {r.baseSkillAtk, r.traomSkillAtk, r.medicineSkillAtk},
                                                          {r.baseMagAtk, r.traomMagAtk, r.medicineMagAtk}}};
    for (int row = 0; row < 3; ++row) {
        const auto& parts = rows[size_t(row)];
        for (int c = 0; c < 3; ++c) form.setText("*0" + std::to_string(parts[size_t(c)]), row + 1, c + 1);
        // The last column is the total of the three parts: 10, 5 and 3 give 18. It is worked out
        // here, not read from the record.
        form.setText("*6" + std::to_string(parts[0] + parts[1] + parts[2]), row + 1, 4);
    }
}

// The result window 5899 from its layout, without its frame.
std::shared_ptr<ZUWindow> newResultWindow() {
    // A missing layout is passed on as null, and opening the result screen then fails.
    auto wnd = ZUFunction::getUiById(kCareerResultWndTag);
    if (wnd) wnd->setFrameVisibled(false);
    return wnd;
}

}  // namespace

// Record 0 is the present state and record 1 the target. With fewer than two records there is
// nothing to compare, so even index 0 gives null. The index itself is not checked, so callers may
// pass only 0 or 1. The pointer leads into changeJobInfo and is good only until that is replaced.
const stChangeJobDetail* PartnerTransfer::detail(size_t index) const {
    if (!changeJobInfo || changeJobInfo->records.size() < 2) return nullptr;
    return &changeJobInfo->records[index];
}

// ---- the confirmation

void PartnerTransfer::recvchangeJobInfoData() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    MemberRecords<stChangeJobDetail> info;
    info.id = s->readInt();
    // The value is not used, but it must be read to bring the stream to the next field.
    s->readInt();  // cost, not shown
    const uint32_t keepCost = s->readShort();
    s->readByte();  // type, not shown
    const uint32_t count = s->readByte();
    // Nothing has been stored up to this point, so a cut header leaves the previous cost and
    // records in place.
    if (s->isShort()) return;
    readRecords(*s, count, info.records);
    // The cost and the records are stored before the window is shown, because its builder reads
    // both.
    needReputation = keepCost;
    changeJobInfo = std::move(info);
    showChangeJobInfo();
}

// Opens the confirmation, or updates the one already standing. A new window closes the option
// window behind it; if opening fails, the option window stays so that the player still has
// something to use.
void PartnerTransfer::showChangeJobInfo() {
    if (m_confirmScreen.open<&PartnerTransfer::initChangeJobInfoWnd>()) {
        m_confirmScreen.bindEvent<&PartnerTransfer::ctrlEvent3>();
        m_optionScreen.close();
        return;
    }
    if (!m_confirmScreen.blocked()) return;
    // On a window that already stands only the attack rows are rewritten, from the target record.
    // Its names, faces, stat lines and cost text stay as built.
    if (const stChangeJobDetail* target = detail(1)) refreshChangeJobInfo(*target);
}

// Fills the layout from changeJobInfo and returns null without a layout or records, in which case
// no window opens.
std::shared_ptr<ZUWindow> PartnerTransfer::initChangeJobInfoWnd() {
    auto wnd = ZUTypeCast::castNodeToWindow(ZUFunction::getUiByZipAndId(kMemberListWndTag, kCareerConfirmWndTag));
    if (!wnd || !changeJobInfo) return nullptr;
    wnd->setTag(kCareerConfirmWndTag);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    auto panel = find<ZUDragNode>(wnd, kPanel1Tag);
    if (panel) panel->setFrameType(ZUDragNode::EnumFrameTypeRound);
    auto keep = find<ZUCheckBox>(wnd, kKeepTag);
    if (keep) {
        // The option always starts unselected. The cost in its text is taken once, here, and shows
        // 0 when none is known.
        keep->setSelect(false);
        keep->setDescribe(formatTextKey(kKeepKey, needReputation.value_or(0)), getDefaultFontName(), getFontSize(12),
                          colorGreen());
        keep->luaSetSelectorOnButtonClicked(on<&PartnerTransfer::onClickCheckBoxBtn>());
    }
    auto confirm = find<ZUButton>(wnd, kConfirmTag);
    if (confirm) confirm->luaSetSelectorOnClicked(on<&PartnerTransfer::onClickChangeJob2>());
    if (panel) {
        const auto& records = changeJobInfo->records;
        for (size_t i = 0; i < records.size(); ++i) {
            // Each card is compared with the record before it. The first one has none and shows
            // plain values; the second shows the old values with their differences.
            NodePtr card = makeChangeJobInfoNode(records[i], i == 0 ? nullptr : &records[i - 1]);
            // Cards stand side by side: the first at x 5, the second at 5 + 222 = 227. Their tags
            // count from 1.
            card->setPosition(SX(5 + kDetailStep * static_cast<double>(i)), SY(10));
            panel->addChild(card, 0, static_cast<int>(i) + 1);
        }
        if (auto between = ZUImage::imageWithFile(kBetweenImage)) {
            between->setAnchorPoint({0.5, 1});
            between->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height - SY(20));
            panel->addChild(between, 1, 10);
        }
    }
    // The hero keeps nothing; a partner only once the keep option is open.
    if (!luaIsUnlock(UNLOCK_TYPE_PARTNER_CHANGE_JOB) || memberIsHero()) {
        // A hidden box can no longer be clicked and was set to unselected above, so the request
        // then carries 0 for keeping. The confirm button moves to the middle of the window to fill
        // the gap.
        if (keep) keep->setIsVisible(false);
        if (confirm) confirm->setPosition(SX(240), SY(33));
    }
    return wnd;
}

// Makes one card: face, name, level and profession on the left, the stat text beside them and the
// attack form below. A null `previous` means there is nothing to compare with.
NodePtr PartnerTransfer::makeChangeJobInfoNode(const stChangeJobDetail& r, const stChangeJobDetail* previous) {
    auto card = newPanel(0, 217, 190, ZUDragNode::EnumFrameTypeLine);
    if (auto frame = ZUImage::imageWithFile(kFaceFrameImage)) {
        frame->setContentSize({SX(46), SY(46)});
        frame->setPosition(SX(27), SY(136));
        if (auto face = getFaceImg(r.facePhoto)) {
            face->setAnchorPoint({0.5, 0.5});
            // Half of the 46 unit frame, so together with the centre anchor the face sits in the
            // middle whatever its own size.
            face->setPosition(SX(23), SY(23));
            frame->addChild(face, 0, 1);
        }
        card->addChild(frame, 0, 1);
    }
    addLabel(*card, r.name, 12, 27, 120, std::nullopt, 2);
    addLabel(*card, std::to_string(r.level) + L("level") + " " + r.profession, 12, 10, 104, std::nullopt, 3);

    std::string stats = "*6" + L("unique skill") + "*7" + r.skillName + "_";
    const std::array<std::pair<const char*, int64_t>, 4> lines = {
        {{"hp", r.hp}, {"force", r.baseAtk}, {"stunt", r.baseSkillAtk}, {"spell", r.baseMagAtk}}};
    // Without a previous record this array is only a filler of zeros; the loop then passes null
    // instead, so the zeros are never shown as old values.
    const std::array<int64_t, 4> before = previous ? std::array<int64_t, 4>{previous->hp, previous->baseAtk,
                                                                            previous->baseSkillAtk, previous->baseMagAtk}
                                                   : std::array<int64_t, 4>{};
    for (size_t k = 0; k < lines.size(); ++k)
        stats += "*6" + L(lines[k].first) + compared(lines[k].second, previous ? &before[k] : nullptr, " *7") + "_";
    auto statNode = ParsedNode::getParsedNode(stats, 0);
    // Anchored at its upper left corner, the text keeps its top at y 182 and grows downwards with
    // the length of its content.
    statNode->setAnchorPoint({0, 1});
    statNode->setPosition(SX(90), SY(182));
    card->addChild(statNode, 0, 4);

    if (auto form = ZUForm::formWithRowAndCol(kFormRows, kFormColumns, SX(kCellWidth), SY(kCellHeight))) {
        form->setCellFontSize(getFontSize(12));
        form->setText(L("str5018"), 0, 1);
        form->setText("*9" + L("str0137"), 0, 2);
        form->setText("*9" + L("str0127"), 0, 3);
        form->setText("*9" + L("str5019"), 0, 4);
        form->setText("*9" + L("str5020"), 1, 0);
        form->setText("*9" + L("str5021"), 2, 0);
        form->setText("*9" + L("str5022"), 3, 0);
        writeAttackRows(*form, r);
        form->setAnchorPoint({0.5, 0});
        form->setPosition(SX(217) / 2, SY(10));
        card->addChild(form, 0, kFormTag);
    }
    return card;
}

// Rewrites the cells in place. Headings are untouched, since writeAttackRows starts at row 1 and
// column 1.
void PartnerTransfer::refreshChangeJobInfo(const stChangeJobDetail& record) {
    if (auto form = m_confirmScreen.at<ZUForm>(kForm)) writeAttackRows(*form, record);
}

// Every change of the box sends the new choice at once, together with the id and the target type,
// and does not wait for the confirm button. A target that is not null also proves that
// changeJobInfo holds a value, so it can be used below.
void PartnerTransfer::onClickCheckBoxBtn() {
    const stChangeJobDetail* target = detail(1);
    if (!m_confirmScreen.isOpen() || !target) return;
    auto keep = m_confirmScreen.at<ZUCheckBox>(kKeep);
    sendChangeJobMsg(changeJobInfo->id, keep && keep->isSelect(), target->IdType);
}

// Sends the final request. The window is not closed here but when the answer arrives in
// recvEndemonShowChangeJob, so it stays up until then.
void PartnerTransfer::onClickChangeJob2() {
    const stChangeJobDetail* target = detail(1);
    if (!m_confirmScreen.isOpen() || !target) return;  // nothing is sent, so the busy indicator stays down
    auto keep = m_confirmScreen.at<ZUCheckBox>(kKeep);
    // The condition covers both tests: a missing box and an unselected one both give 0.
    const uint32_t keepFlag = keep && keep->isSelect() ? 1 : 0;
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_CHANGEJOB).u8(0).u32(changeJobInfo->id).u32(keepFlag).u32(target->IdType).send();
}

// ---- the result

void PartnerTransfer::recvEndemonShowChangeJob() {
    CLOSE_WAIT();
    // The result window is built from the records still held from the confirmation, and the
    // confirmation closes only after it.
    showChangJobAnimation();
    m_confirmScreen.close();
}

// Places a standing figure with its shadow in the result window, used for the old look first and
// the new one later. Both pictures are needed: if either is missing, nothing is added and null is
// returned.
std::shared_ptr<ZUAnimationNode> PartnerTransfer::addResultLook(ZUWindow& wnd, uint32_t lookFace) {
    LookfaceParser* looks = LookfaceParser::getSingleton();
    auto look = looks ? looks->getAnimationByLookfaceAndIndex(static_cast<int>(lookFace), dirAction_Stand) : nullptr;
    auto shadow = ZUImage::imageWithFile(kShadowImage);
    if (!look || !shadow) return nullptr;
    look->setAnchorPoint({0.5, 0.5});
    // Half the figure's height is added to the centre, so the lower edge always rests at y 50 and
    // figures of different heights stand on the same ground.
    look->setPosition(SX(245), SY(50) + look->getContentSize().height / 2);
    shadow->setAnchorPoint({0.5, 0.5});
    shadow->setPosition(look->getContentSize().width / 2, shadow->getContentSize().height / 2 + SY(52));
    // As a child of the figure with z -1 the shadow is drawn behind it and goes away together with
    // it.
    look->addChild(shadow, -1);
    // The z of 2 keeps the figure above the result panel, which AnimationEnd moves to 1. The tag
    // lets that method remove it.
    wnd.addChild(look, 2, kLookTag);
    return look;
}

// Prepares the whole result but shows only the old figure with the effect over it. The panel is
// filled now and stays hidden until AnimationEnd reveals it and swaps the figure.
void PartnerTransfer::showChangJobAnimation() {
    m_resultScreen.forget();  // no guard: the newest result window is the one followed
    if (!m_resultScreen.open<&newResultWindow, &PartnerTransfer::onCloseAniWnd>()) return;
    m_resultScreen.bindEvent<&PartnerTransfer::ctrlEvent2>();
    const std::shared_ptr<ZUWindow> wnd = m_resultScreen.window();

    const stChangeJobDetail* present = detail(0);
    const stChangeJobDetail* target = detail(1);
    // The check comes after opening, so with fewer than two records the window still stands, just
    // without the comparison and the figures.
    if (!present || !target) return;
    if (auto panel = find<ZUDragNode>(wnd, kResultPanelTag)) {
        panel->setIsVisible(false);
        panel->setFrameType(ZUDragNode::EnumFrameTypeLine);
        panel->setFrameVisibled(true);
        if (NodePtr holder = find(panel, kFaceTag))
            if (auto face = ZUImage::imageWithFile("faceicon/" + std::to_string(target->facePhoto) + ".png")) {
                face->setAnchorPoint({0.5, 0.5});
                face->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
                holder->addChild(face, 0, 1);
            }
        if (auto name = find<ZULabel>(panel, kNameTag)) {
            name->setString(target->name);
            name->setColor(colorPurple());
        }
        if (auto level = find<ZULabel>(panel, kLevelTag)) {
            level->setString("LV " + std::to_string(target->level));
            level->setColor(colorPurple());
        }
        // Each entry holds the text key, the present value and the target value, in the order of
        // kStatLineTags.
        const std::array<std::tuple<const char*, int64_t, int64_t>, 4> lines = {
            {{"str5069", present->hp, target->hp},
             {"str5020", present->baseAtk, target->baseAtk},
             {"str5021", present->baseSkillAtk, target->baseSkillAtk},
             {"str5022", present->baseMagAtk, target->baseMagAtk}}};
        for (size_t k = 0; k < lines.size(); ++k)
            if (auto box = find<ZUTextBox>(panel, kStatLineTags[k])) {
                const auto& [key, before, after] = lines[k];
                box->setScrollVertical(false);
                // The target is the value and the present state the previous one: life going from
                // 500 to 650 reads "500 *3+150" after the label.
                box->setText("*9" + L(key) + ": " + "*6" + compared(after, &before, " *3"));
            }
    }
    // The figure shown first is the one before the change. The effect is attached to it as a child
    // and so is placed in the figure's own coordinates.
    auto look = addResultLook(*wnd, present->lookFace);
    auto effect = look ? getEffectAnimationNode(kEffectGroup, kEffectIndex) : nullptr;
    if (!effect) return;
    effect->setAnchorPoint({0.5, 0.5});
    effect->setPosition(look->getContentSize().width / 2, effect->getContentSize().height / 2 + SY(40));
    look->addChild(effect, 1);
    effect->setAutoremoveOnComplete(true);
    // The end of the effect drives the second half of the scene, so the handler has to stay
    // attached to it.
    effect->luaSetSelectorOnComplete(on<&PartnerTransfer::AnimationEnd>());
}

// Second half of the result scene: reveals the filled panel and exchanges the old figure for the
// new one, then moves the guide on for the hero or ends it for a partner.
void PartnerTransfer::AnimationEnd() {
    auto wnd = m_resultScreen.window();
    // The window can be closed while the effect is still playing; there is then nothing left to
    // change.
    if (!wnd) return;
    if (NodePtr panel = find(wnd, kResultPanelTag)) {
        wnd->reorderChild(panel, 1);
        panel->setIsVisible(true);
    }
    // Removal has to come before the new figure is added, because both use kLookTag. The old
    // shadow goes with its figure.
    wnd->removeChildByTag(kLookTag);
    if (const stChangeJobDetail* target = detail(1)) addResultLook(*wnd, target->lookFace);
    if (memberIsHero()) {
        setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, false);
        showGuideStep(GUIDE_TYPE_CHANGEJOB, 7, 6);
    } else {
        endGuideWnd();
    }
}

// Runs when a result window closes and asks for the partner list again, since the change has
// altered what it shows.
void PartnerTransfer::onCloseAniWnd() {
    // An earlier result window still standing goes too: m_resultScreen follows only the newest.
    removeWindowCtrlByTag(kCareerResultWndTag);
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_EUDEMONINFO_LIST).send(false);
}

// ---- the guide notifications of 5903 and 5899

void PartnerTransfer::ctrlEvent3(int, int event) {
    // Once the window is fully open, the hero's career change goes on with its guide, while for a
    // partner the guide is closed.
    if (event == LuaControllerEventPushEnded) {
        if (memberIsHero()) {
            setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, true);
            showGuideStep(GUIDE_TYPE_CHANGEJOB, 6, 5);
        } else {
            endGuideWnd();
        }
    } else if (event == LuaControllerEventPopBegan) {
        // At the start of closing, the guide is set back to the earlier step for hero and partner
        // alike, without the check made on opening.
        setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, true);
        showGuideStep(GUIDE_TYPE_CHANGEJOB, 4, 3);
    }
}

// Only the finished opening matters here. The guide window is ended so that it does not lie over
// the result; AnimationEnd brings the hero's next step.
void PartnerTransfer::ctrlEvent2(int, int event) {
    if (event != LuaControllerEventPushEnded) return;
    setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, false);
    endGuideWnd();
}
