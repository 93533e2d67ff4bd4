/*
 * Leads the hero or one of his partners from the member list to the choice of a new career, driven
 * by server replies. load ties four sub-messages to handlers; the list and option handlers each
 * read a reply into the module and then open a window from it. A press on a card only sends the
 * next request, and the window after it opens when the answer arrives. The chosen member is kept
 * in m_nowChangId, which the option reply sets and the list's close clears with the rest of the
 * state. The window events at the end move the beginner guide along.
 */
#include "layer/partner/partner_transfer.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/partner/partner_parts.h"

#include <algorithm>
#include <string>

LAYER_MODULE(PartnerTransfer);

namespace {

constexpr const char* kTitleImage = "img/titile34.png";
constexpr const char* kStandImage = "img/img2548.png";
constexpr const char* kFaceFrameImage = "img/new00002.png";
constexpr const char* kDividerImage = "img/img0015.png";
constexpr ZUSize kPageSize{460, 250};
constexpr double kCardStep = 112;
constexpr double kOptionStep = 155;  // 145 wide, 10 between

const HeroInfo* heroInfo() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getHeroInfo() : nullptr;
}

// A stat line of an option card: the present value and the signed difference, or the value alone.
std::string optionStat(const char* key, int64_t value, const int64_t* present) {
    if (!present) return "*9" + L(key) + "*0" + std::to_string(value) + "_";
    // With 100 now and 120 offered the line ends in "100 *3+20", with 80 in "100 *3-20": to_string
    // brings its own minus, so only the plus is added. Equal values show no difference. The 64-bit
    // type keeps the subtraction of two 32-bit stats from overflowing.
    const int64_t diff = value - *present;
    std::string line = "*9" + L(key) + "*0" + std::to_string(*present) + " *3";
    if (diff > 0) line += "+";
    if (diff != 0) line += std::to_string(diff);
    return line + "_";
}

}  // namespace

// ---- records

stChangeJobOption stChangeJobOption::initWithStream(ZUDataTransStream& s) {
    // The reads must follow the reply's field order, as each one starts where the last ended. hp
    // is taken as unsigned, so 40000 stays 40000, while needlev is signed and anything below 1
    // later counts as no level demand.
    stChangeJobOption r;
    s.readText(r.name);
    s.readText(r.profession);
    r.facePhoto = s.readInt();
    s.readText(r.skillName);
    r.hp = static_cast<uint16_t>(s.readShort());
    r.atk = s.readSignedInt();
    r.skillAtk = s.readSignedInt();
    r.magAtk = s.readSignedInt();
    r.needMoney = s.readSignedInt();
    r.needReputation = s.readSignedInt();
    r.canChange = static_cast<uint8_t>(s.readByte());
    r.reputationLev = static_cast<uint8_t>(s.readByte());
    r.IdType = s.readInt();
    r.needlev = static_cast<int16_t>(s.readShort());
    return r;
}

stChangeJobDetail stChangeJobDetail::initWithStream(ZUDataTransStream& s) {
    stChangeJobDetail r;
    s.readText(r.name);
    s.readText(r.profession);
    r.facePhoto = s.readInt();
    s.readText(r.skillName);
    r.level = static_cast<uint16_t>(s.readShort());
    r.hp = static_cast<uint16_t>(s.readShort());
    // Three groups of three, each in the order attack, skill attack, magic attack; the pointers
    // are listed in the order the values arrive, so moving one would swap stats without any error.
    for (int32_t* v : {&r.baseAtk, &r.baseSkillAtk, &r.baseMagAtk, &r.traomAtk, &r.traomSkillAtk, &r.traomMagAtk,
                       &r.medicineAtk, &r.medicineSkillAtk, &r.medicineMagAtk})
        *v = s.readSignedInt();
    r.IdType = s.readInt();
    r.lookFace = s.readInt();
    return r;
}

// ---- loading

void PartnerTransfer::load() {
    LAYER_NAME_IN(EUDEMONSHOW_EUDEMONINFO_LIST, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_CHANGEJOB_LIST, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_CHANGEJOB_INFO, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_CHANGEJOB, _MSG_EUDEMONINFO);
    LuaData* data = LuaData::getSingleton();
    if (!data) return;
    data->luaSetSelectorOnRecvData(on<&PartnerTransfer::recvEudemonListData>(), LuaData_EUDEMONSHOW_EUDEMONINFO_LIST);
    data->luaSetSelectorOnRecvData(on<&PartnerTransfer::recvchangeJobListData>(), LuaData_EUDEMONSHOW_CHANGEJOB_LIST);
    data->luaSetSelectorOnRecvData(on<&PartnerTransfer::recvchangeJobInfoData>(), LuaData_EUDEMONSHOW_CHANGEJOB_INFO);
    data->luaSetSelectorOnRecvData(on<&PartnerTransfer::recvEndemonShowChangeJob>(), LuaData_EUDEMONSHOW_CHANGEJOB);
}

bool PartnerTransfer::memberIsHero() const {
    const Hero* hero = Hero::getSingleton();
    // An empty m_nowChangId equals no id, so this is false while no member is chosen.
    return hero && m_nowChangId == hero->getID();
}

bool PartnerTransfer::canChange(uint32_t id) const {
    return std::find(canChangeEudemonId.begin(), canChangeEudemonId.end(), id) != canChangeEudemonId.end();
}

// ---- requests

void PartnerTransfer::onClickChangeJob(int tag) {
    // The tag is the member's id, carried by both the card's touch area and its button. The casts
    // to int and back keep a large id whole: 3000000000 travels as -1294967296 and returns
    // unchanged.
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_CHANGEJOB_LIST).u32(static_cast<uint32_t>(tag)).send();
}

void PartnerTransfer::onClickChangeJob1(int tag) {
    // Here the tag is the option's IdType. This asks for the details of the change and does not
    // carry it out; without a remembered member nothing is sent.
    if (m_nowChangId) sendChangeJobMsg(*m_nowChangId, false, static_cast<uint32_t>(tag));
}

void PartnerTransfer::sendChangeJobMsg(uint32_t member, bool keep, uint32_t target) {
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_CHANGEJOB_INFO).u32(member).u8(keep ? 1 : 0).u32(target).send();
}

// ---- the member list

void PartnerTransfer::recvEudemonListData() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const uint32_t count = s->readByte();
    std::vector<uint32_t> ids;
    readRecords(*s, count, ids, [](ZUDataTransStream& in) { return in.readInt(); });
    // Must be stored before the window is drawn, because each card asks canChange whether it gets
    // a button.
    canChangeEudemonId = std::move(ids);
    showEndemonList();
}

void PartnerTransfer::dressListWindow(ZUWindow& wnd) {
    // Serves both the member list and the option window, and runs again on a standing list so that
    // money and prestige are current. Parts the layout lacks are passed over, and without a hero
    // both amounts read 0.
    wnd.setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd.setTitleWithImage(title);
    for (int tag : {kPanel1Tag, kPanel4Tag})
        if (auto panel = find<ZUDragNode>(&wnd, tag)) {
            panel->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
            panel->setFrameVisibled(true);
        }
    const HeroInfo* hero = heroInfo();
    if (auto prestige = find<ZULabel>(&wnd, kPrestigeTag))
        prestige->setString(L("prestige") + std::to_string(hero ? hero->nReputation : 0));
    if (auto money = find<ZULabel>(&wnd, kMoneyTag))
        money->setString(L("money") + std::to_string(hero ? hero->dwMoney : 0));
}

std::shared_ptr<ZUWindow> PartnerTransfer::initListWnd() {
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(kMemberListWndTag);
    if (wnd) dressListWindow(*wnd);
    return wnd;
}

void PartnerTransfer::showEndemonList() {
    // The event handler is bound only when the window has just been opened; a list that already
    // stands is dressed again and keeps its controller. If neither gives a window, the check below
    // ends the call.
    if (m_listScreen.open<&PartnerTransfer::initListWnd, &PartnerTransfer::onClickClose>())
        m_listScreen.bindEvent<&PartnerTransfer::ctrlEvent1>();
    else if (auto standing = m_listScreen.window())
        dressListWindow(*standing);
    std::shared_ptr<ZUWindow> wnd = m_listScreen.window();
    if (!wnd) return;

    // Box and page hint are made once per window and found again by tag on a refresh; only the
    // pages inside are replaced.
    auto box = find<ZUPageScrollBox>(wnd, kPageBoxTag);
    if (!box) {
        box = ZUPageScrollBox::boxWithWidthHeight(SX(kPageSize.width), SY(kPageSize.height));
        box->setPageSize({SX(kPageSize.width), SY(kPageSize.height)});
        box->setAnchorPoint({0.5, 0.5});
        box->setPosition(SX(240), SY(130));
        box->setScrollHorizontal(true);
        box->setScrollVertical(false);
        wnd->addChild(box, 1, kPageBoxTag);
        auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
        hint->setPosition(SX(240), SY(30));
        hint->setBoundPageScrollBox(box);
        wnd->addChild(hint, 1);
    }
    // Old pages go first, or a refreshed list would lay its cards over the former ones.
    box->removeAllChildrenWithCleanup();
    auto page = ZUNode::node();
    page->setContentSize({SX(kPageSize.width), SY(kPageSize.height)});
    box->addChild(page, 0, kFirstPageTag);
    box->setScrollContentSize({SX(kPageSize.width), SY(kPageSize.height)});

    int cards = 0, onPage = 0, pageNumber = 1;
    auto add = [&](uint32_t id, const std::string& name, int level, uint32_t lookFace) {
        // The next page is made only when a further card needs it, so a full last page has no
        // empty one after it. Page 3 stands at x = 460 x 2 = 920 and widens the scroll area to
        // 1380.
        if (onPage == kCardsPerPage) {
            ++pageNumber;
            page = ZUNode::node();
            page->setContentSize({SX(kPageSize.width), SY(kPageSize.height)});
            page->setPosition(SX(kPageSize.width) * (pageNumber - 1), 0);
            box->addChild(page, 0, kFirstPageTag - 1 + pageNumber);
            box->setScrollContentSize({SX(kPageSize.width) * pageNumber, SY(kPageSize.height)});
            onPage = 0;
        }
        NodePtr card = makeEndemonNode(id, name, level, lookFace, canChange(id));
        card->setPosition(SX(10 + kCardStep * onPage), SY(40));
        page->addChild(card, 0, ++cards);
        ++onPage;
    };
    // The hero takes the first place and his partners follow in list order; a missing entry is
    // skipped without leaving a gap.
    if (const HeroInfo* hero = heroInfo()) add(hero->nID, hero->strName, hero->ucLevel, hero->dwLookFace);
    const Hero* h = Hero::getSingleton();
    for (int i = 0; h && i < h->partnerSize(); ++i)
        if (const PartnerInfo* p = h->getPartnerWithPos(i)) add(p->nID, p->strName, p->usLevel, p->dwLookFace);
}

NodePtr PartnerTransfer::makeEndemonNode(uint32_t id, const std::string& name, int level, uint32_t lookFace,
                                         bool mayChange) {
    auto card = newPanel(0, 100, 210, ZUDragNode::EnumFrameTypeRound);
    // The whole card can be pressed, also for a member without the button; both send the same
    // request with the id as tag.
    auto whole = newTouchArea(100, 210, static_cast<int>(id), on<&PartnerTransfer::onClickChangeJob>());
    card->addChild(whole, 0, static_cast<int>(id));
    auto nameLabel = newLabel(name, 12);
    nameLabel->setAnchorPoint({0.5, 1});
    nameLabel->setPosition(SX(50), SY(205));
    whole->addChild(nameLabel, 0, 1);
    auto levelLabel = newLabel(std::to_string(level) + L("level"), 12);
    levelLabel->setAnchorPoint({0.5, 1});
    levelLabel->setPosition(SX(50), SY(188));
    whole->addChild(levelLabel, 0, 2);
    LookfaceParser* looks = LookfaceParser::getSingleton();
    auto look = looks ? looks->getAnimationByLookfaceAndIndex(static_cast<int>(lookFace), dirAction_Stand) : nullptr;
    auto stand = ZUImage::imageWithFile(kStandImage);
    if (look && stand) {
        stand->setAnchorPoint({0.5, 0.5});
        stand->setPosition(SX(50), SY(70));
        look->setAnchorPoint({0.5, 0.5});
        look->setPosition(SX(50), SY(110));
        whole->addChild(stand, 0);
        whole->addChild(look, 1, 3);
    }
    if (mayChange) {
        auto change = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        change->setContentSize({SX(SmallButton_Size.width), SY(SmallButton_Size.height)});
        change->setAnchorPoint({0.5, 0});
        change->setPosition(SX(50), SY(6));
        change->setTitle(L("change job"));
        change->luaSetSelectorOnClicked(on<&PartnerTransfer::onClickChangeJob>());
        whole->addChild(change, 2, static_cast<int>(id));
    }
    return card;
}

void PartnerTransfer::onClickClose() {
    if (m_listScreen.blocked()) return;  // a newer member list stands
    // The option and confirmation windows are for a member of this list: they go with it, however
    // it closes, or they would stand over a list that is gone with their member forgotten. Their
    // guide steps of a back-out, which lead back to the list, are not shown.
    for (Screen* over : {&m_optionScreen, &m_confirmScreen})
        if (ControllerPtr c = over->controller()) {
            // Has to come before the close, as ctrlEvent would otherwise answer the pop by
            // pointing the guide back at the list.
            c->luaSetSelectorOnEvent(nullptr);
            over->close();
        }
    canChangeEudemonId.clear();
    changeJobList.reset();
    changeJobInfo.reset();
    m_nowChangId.reset();
}

// ---- the career options

void PartnerTransfer::recvchangeJobListData() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    MemberRecords<stChangeJobOption> list;
    list.id = s->readInt();
    const uint32_t count = s->readByte();
    // A reply cut off in its head is dropped here, before any state changes, so the former member
    // and options stay.
    if (s->isShort()) return;
    readRecords(*s, count, list.records);
    // Set before the window opens: the cards read it for the member's level and ctrlEvent for the
    // guide.
    m_nowChangId = list.id;
    changeJobList = std::move(list);
    showChangeJobList();
}

void PartnerTransfer::showChangeJobList() {
    if (!changeJobList) return;
    if (m_optionScreen.open<&PartnerTransfer::initChangeJobListWnd>()) m_optionScreen.bindEvent<&PartnerTransfer::ctrlEvent>();
}

std::shared_ptr<ZUWindow> PartnerTransfer::initChangeJobListWnd() {
    auto wnd = ZUTypeCast::castNodeToWindow(ZUFunction::getUiByZipAndId(kMemberListWndTag, kCareerOptionWndTag));
    if (!wnd) return nullptr;
    wnd->setTag(kCareerOptionWndTag);
    dressListWindow(*wnd);
    // Needs a stored list, which showChangeJobList has checked. Record 0 is the base the others
    // are compared with and gets none itself; the cards stand at x = 12, 167, 322 and so on,
    // tagged from 1.
    const auto& records = changeJobList->records;
    for (size_t k = 0; k < records.size(); ++k) {
        NodePtr card = makeChangeJobListNode(records[k], k == 0 ? nullptr : &records[0], k == 0 ? 0 : 1);
        card->setPosition(SX(12 + kOptionStep * static_cast<double>(k)), SY(20));
        wnd->addChild(card, 1, static_cast<int>(k) + 1);
    }
    return wnd;
}

NodePtr PartnerTransfer::makeChangeJobListNode(const stChangeJobOption& r, const stChangeJobOption* present, int mark) {
    auto card = newPanel(0, 145, 240, ZUDragNode::EnumFrameTypeRound);
    if (auto frame = ZUImage::imageWithFile(kFaceFrameImage)) {
        frame->setContentSize({SX(46), SY(46)});
        frame->setPosition(SX(5), SY(188));
        if (auto face = getFaceImg(r.facePhoto)) {
            face->setAnchorPoint({0.5, 0.5});
            face->setPosition(SX(23), SY(23));
            frame->addChild(face, 0, 1);
        }
        card->addChild(frame, 0, 1);
    }
    auto names = ParsedNode::getParsedNode("*9" + r.name + "_" + "*9" + r.profession + "_" + "*9" + r.skillName + "_", 0);
    names->setPosition(SX(55), SY(190));
    card->addChild(names, 0, 2);

    // A record whose canChange is 2 shows plain values even when a base is given. The copies below
    // are 64-bit because optionStat takes a pointer to that type, whatever the field's width.
    const bool compare = present && r.canChange != 2;
    const int64_t ph = present ? present->hp : 0, pa = present ? present->atk : 0,
                  ps = present ? present->skillAtk : 0, pm = present ? present->magAtk : 0;
    const std::string stats = optionStat("hp", r.hp, compare ? &ph : nullptr) +
                              optionStat("force", r.atk, compare ? &pa : nullptr) +
                              optionStat("stunt", r.skillAtk, compare ? &ps : nullptr) +
                              optionStat("spell", r.magAtk, compare ? &pm : nullptr);
    auto statNode = ParsedNode::getParsedNode(stats, 0);
    statNode->setPosition(SX(8), SY(120));
    card->addChild(statNode, 0, 3);
    if (auto divider = ZUImage::imageWithFile(kDividerImage)) {
        divider->setScaleX(0.7);
        divider->setPosition(SX(8), SY(112));
        card->addChild(divider, 0, 4);
    }

    const HeroInfo* hero = heroInfo();
    const int64_t money = hero ? hero->dwMoney : 0;
    const int64_t prestige = hero ? hero->nReputation : 0;
    int64_t memberLevel = 0;
    // The level belongs to the member being changed, while money and prestige are the hero's. A
    // member found in neither place counts as level 0, so a level demand then shows as unmet.
    if (hero && m_nowChangId == hero->nID) {
        memberLevel = hero->ucLevel;
    } else if (const Hero* h = Hero::getSingleton(); h && m_nowChangId) {
        if (const PartnerInfo* p = h->getPartner(*m_nowChangId)) memberLevel = p->usLevel;
    }
    // "*6" opens a line with no demand or a met one and "*2" one that falls short. Holding exactly
    // the amount is enough: a need of 500 is met at 500 and short at 499.
    std::string conditions = L("transfer conditions") + "_";
    if (r.needMoney <= 0)
        conditions += "*6" + L("money") + L("str5001") + "_";
    else
        conditions += std::string(r.needMoney > money ? "*2" : "*6") + L("money") + std::to_string(r.needMoney) + "_";
    if (r.needReputation <= 0)
        conditions += "*6" + L("prestige") + L("str5001") + "_";
    else
        conditions += std::string(r.needReputation > prestige ? "*2" : "*6") + L("prestige") +
                      std::to_string(r.needReputation) + "(LV" + std::to_string(r.reputationLev) + ")_";
    if (r.needlev <= 0)
        conditions += "*6" + L("str2041") + " " + L("str5001") + "_";
    else
        conditions += std::string(r.needlev > memberLevel ? "*2" : "*6") + L("str2041") + " " + std::to_string(r.needlev);
    auto conditionNode = ParsedNode::getParsedNode(conditions, 0);
    conditionNode->setPosition(SX(8), SY(40));
    card->addChild(conditionNode, 0, 5);

    if (r.canChange == 1) {
        auto change = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        change->setContentSize({SX(SmallButton_Size.width), SY(SmallButton_Size.height)});
        change->setAnchorPoint({0.5, 0});
        change->setPosition(SX(72), SY(6));
        change->setTitle(L("change job"));
        // Only money and prestige are checked here; the level is the server's to judge.
        if (r.needMoney <= money && r.needReputation <= prestige) {
            change->setTitleColor(colorYellow());
            change->luaSetSelectorOnClicked(on<&PartnerTransfer::onClickChangeJob1>());
        } else {
            change->setTitleColor(colorRed());
            change->luaSetSelectorOnClicked([](int) {});
        }
        // The tag becomes the target career in onClickChangeJob1, so it has to be the option's
        // IdType.
        card->addChild(change, 1, static_cast<int>(r.IdType));
    } else if (r.canChange == 2) {
        // Value 2 puts a label where the button would be, worded by whether the card is the first
        // record (mark 0) or a later one. A value other than 1 and 2 leaves the place empty.
        auto label = newLabel(L(mark == 1 ? "str5027" : "str5026"), 15);
        label->setColor(colorGreen());
        label->setAnchorPoint({0.5, 0});
        label->setPosition(SX(72), SY(10));
        card->addChild(label, 1, 6);
    }
    return card;
}

// ---- the guide notifications of 5901 and 5902

void PartnerTransfer::ctrlEvent1(int, int event) {
    // The flag set on arrival decides what leaving does: while it is set the guide starts over,
    // otherwise step -1 is shown. A flag without a value counts as not set.
    if (event == LuaControllerEventPushEnded) {
        setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, true);
        showGuideStep(GUIDE_TYPE_CHANGEJOB, 4, 3);
    } else if (event == LuaControllerEventPopBegan) {
        if (getRestartGuideFlag(GUIDE_TYPE_CHANGEJOB).value_or(false))
            restartBeginnerGuide(GUIDE_TYPE_CHANGEJOB);
        else
            showGuideStep(GUIDE_TYPE_CHANGEJOB, -1);
    }
}

void PartnerTransfer::ctrlEvent(int, int event) {
    if (event == LuaControllerEventPushEnded) {
        // The guide covers the hero's own change only, so opening the options of a partner ends
        // it. Going back sets the flag and shows the same step as the list's arrival.
        if (memberIsHero()) {
            setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, true);
            showGuideStep(GUIDE_TYPE_CHANGEJOB, 5, 4);
        } else {
            endGuideWnd();
        }
    } else if (event == LuaControllerEventPopBegan) {
        setRestartGuideFlag(GUIDE_TYPE_CHANGEJOB, true);
        showGuideStep(GUIDE_TYPE_CHANGEJOB, 4, 3);
    }
}
