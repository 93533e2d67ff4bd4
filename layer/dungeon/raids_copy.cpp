/*
 * Runs the raid window, in which a dungeon is swept for a number of turns and the awards are
 * listed as they come in. A reply with monster names is parsed and opens the window through
 * showWindow, which first stores the copy type and id in the processor, because the later start
 * and stop requests are built from them. Award messages then pass through addAwardInfo and
 * makeText into the text box. The turn count m_turns is shared by the input field, the radio
 * choice and the countdown in makeText, so a change to it goes along with an update of the
 * controls that show it. Closing the window sends a stop and resets this state.
 */
#include "layer/dungeon/raids_copy.h"

#include "host/kit/main_interface.h"
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/dungeon/instance_records.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/fields.h"
#include "layer/framework/text_functions.h"

#include <algorithm>
#include <charconv>

LAYER_MODULE(RaidsCopyController);

namespace {

constexpr int kStaminaPerTurn = 5;
constexpr int kDefaultTurns = 5;
// addAwardInfo trims to this number before it adds the new line, so the box can show one more, 31.
constexpr size_t kMaxLines = 30;
constexpr uint32_t kMaxTurnByte = 255;

RaidsCopyController* ctl() { return RaidsCopyController::getSingleton(); }

// Accepts the text only if all of it is one decimal number that fits an int. "12" gives 12 and
// "-3" gives -3, while "", "12a", "+5", " 5" and an overflowing number give nullopt.
std::optional<int> parseNumber(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

// The stream is checked twice: once before the name count is used, so a cut header does not size
// the list, and once after the names. The count is one byte, so the list holds at most 255 names.
std::optional<stMontorName> stMontorName::read(ZUDataTransStream& s) {
    stMontorName r;
    r.ucType = static_cast<uint8_t>(s.readByte());
    r.nId = s.readInt();
    r.ucAmount = static_cast<uint8_t>(s.readByte());
    if (s.isShort()) return std::nullopt;
    // Names the body ends before are absent and read as a blank; a name cut inside drops the reply.
    r.strName.resize(r.ucAmount);
    for (std::string& name : r.strName) readAbsentText(s, name, " ");
    if (s.isShort()) return std::nullopt;
    return r;
}

// The reads follow the order of the fields in the message and must not be rearranged. A body that
// ends early gives nullopt, never a half-filled award.
std::optional<stRaidsAward> stRaidsAward::read(ZUDataTransStream& s) {
    stRaidsAward a;
    a.ucType = static_cast<uint8_t>(s.readByte());
    a.ucTurns = static_cast<uint8_t>(s.readByte());
    a.ucStrap = static_cast<uint8_t>(s.readByte());
    a.dwEXP = s.readInt();
    a.dwGodEXP = s.readInt();
    a.dwMoney = s.readInt();
    s.readText(a.szItem, " ");
    s.readText(a.szNames, " ");
    a.dwEMoney = s.readInt();
    if (s.isShort()) return std::nullopt;
    return a;
}

// ---- the processor

RaidsCopyProcessor* RaidsCopyProcessor::getSingleton() {
    // The processor is a member of the controller, so it exists only as long as the controller
    // does.
    RaidsCopyController* c = ctl();
    return c ? &c->m_processor : nullptr;
}

void RaidsCopyProcessor::sendOpenRaid(int kind, uint32_t id) {
    Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u8(static_cast<uint32_t>(kind)).u32(id).send();
}

// Negative turns are raised to 0 before the cast to unsigned; otherwise -1 would turn into a huge
// number and go out as 255. So -1 is sent as 0 and 300 as 255. Type and id are those stored by
// showWindow.
void RaidsCopyProcessor::sendStartRaid(int turns, bool autoSell) {
    // The turns travel as one byte: more than 255 are sent as 255.
    const uint32_t t = std::min<uint32_t>(static_cast<uint32_t>(std::max(turns, 0)), kMaxTurnByte);
    Request(_MSG_INSTANCE, ACTION_COPYWIPE_MONSTOR_AWARD)
        .u8(static_cast<uint32_t>(m_copyType))
        .u32(m_id)
        .u8(t)
        .u8(autoSell ? 1 : 0)
        .send();
}

// Type 2, the elite copy, has its own stop action; the other types share the group one.
void RaidsCopyProcessor::sendStopRaid() {
    Request(_MSG_INSTANCE, m_copyType == 2 ? ACTION_COPY_WIPE_END : ACTION_COPY_WIPEGROUP_END).send();
}

void RaidsCopyController::onMsgMonstorName() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (s) showRaidsCopyWindow(*s);
}

// The message only resets the button through stopRaids; no stop request goes back to the server.
void RaidsCopyController::onMsgStopRaids() {
    if (m_screen.isOpen()) stopRaids();
}

void showRaidsCopyWindow(ZUDataTransStream& s) {
    std::optional<stMontorName> names = stMontorName::read(s);
    auto* c = ctl();
    if (!names || !c) return;
    c->showWindow(*names);
}

// ---- the controller

RaidsCopyController* RaidsCopyController::getSingleton() { return layerModule<RaidsCopyController>(); }

void RaidsCopyController::load() {
    LAYER_NAME_IN(ACTION_COPYWIPE_MONSTOR_AWARD, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_WIPE_END, _MSG_INSTANCE);
    LAYER_NAME_IN(ACTION_COPY_WIPEGROUP_END, _MSG_INSTANCE);
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(on<&RaidsCopyController::onMsgMonstorName>(), LuaData_ACTION_COPY_MONSTOR_NAME);
        data->luaSetSelectorOnRecvData(on<&RaidsCopyController::onMsgStopRaids>(), LuaData_ACTION_COPY_WIPE_END);
    }
}

// Counts whole turns only: stamina 23 plus 4 extra is 27, which pays for 5 turns and leaves 2
// over. Without a hero, or with a sum below zero, the result is 0.
int RaidsCopyController::mostTurns() {
    const Hero* h = Hero::getSingleton();
    const int stamina = h ? h->getTiredness() + h->getTirednessAdd() : 0;
    return std::max(stamina, 0) / kStaminaPerTurn;
}

// With stamina 40 the hero could pay for 8 turns and gets the default 5; with 12 he gets the 2 he
// can pay for.
int RaidsCopyController::defaultTurns() {
    const int most = mostTurns();
    return most < kDefaultTurns ? most : kDefaultTurns;
}

// Fills the window for either kind of raid. Only the elite window (type 2) has the turn choice and
// the input field set up; the ordinary one skips that block. Controls are looked up by tag and a
// missing one is passed over.
std::shared_ptr<ZUWindow> RaidsCopyController::initWithCopyType(const stMontorName& names) {
    const bool elite = names.ucType == 2;
    std::shared_ptr<ZUWindow> wnd = ZUFunction::getUiById(elite ? kEliteRaidWndTag : kRaidWndTag);
    if (!wnd) return nullptr;
    // Award lines of an earlier raid must not come back with the first award of this one.
    m_lines.clear();
    if (const std::string title = RES("img/titile50.png"); !title.empty()) wnd->setTitleWithImage(title);
    for (int tag : {1, 2})
        if (auto frame = at<ZUDragNode>(wnd, tag)) frame->setFrameType(ZUDragNode::EnumFrameTypeRound);
    if (auto l = at<ZULabel>(wnd, 3)) l->setColor(getColorLightYellow());
    if (auto l = at<ZULabel>(wnd, 4)) l->setColor(getColorGray());
    if (auto list = at<ZUListBox>(wnd, kRaidMonsterList)) {
        list->removeAllItems();
        for (const std::string& name : names.strName) {
            auto row = ZUTextBox::boxWithWidthHeight(list->getContentSize().width, SY(20));
            row->setParserDelegate(TextParser::getSingleton());
            row->setText(name);
            list->addItem(row);
        }
    }
    if (auto sell = at<ZUCheckBox>(wnd, kRaidAutoSell)) sell->setDescribe("auto sell");
    if (elite) {
        // At the opening the stamina reads in the unit of "str0108"; later turns say "point".
        setTurn(wnd, defaultTurns(), L("str0108"));
        if (auto group = at<ZURadioGroup>(wnd, kRaidTurnChoice)) {
            if (auto all = group->getItem(1)) all->setDescribe("use all tiredness");
            // The callbacks capture nothing and fetch the controller when they run, so they do
            // nothing if it is gone by then.
            group->luaSetSelectorOnItemSelected([](int, int index) {
                if (auto* m = ctl()) m->onRadioGroupItemSelected(index);
            });
            group->luaSetSelectorOnItemUnselected([](int, int) {});
        }
        if (auto edit = at<ZUEdit>(wnd, kRaidTurns)) {
            // Shows the m_turns that setTurn stored above, so the two must stay in this order.
            edit->setContentText(std::to_string(m_turns));
            edit->setFontColor(getColorWhite());
            edit->setBottomColor(getColorTransparent());
            edit->luaSetSelectorOnBeginInput(on<&RaidsCopyController::onEditBeginInput>());
            edit->luaSetSelectorOnEndInput(on<&RaidsCopyController::onEditEndInput>());
            edit->luaSetSelectorOnInsertText([](int, int, const std::string& text) {
                auto* m = ctl();
                return !m || m->onEditInsertText(text);
            });
        }
        wnd->luaSetSelectorOnTouch(on<&RaidsCopyController::onWindowTouched>());
    }
    setButton(wnd, true);
    if (auto text = at<ZUTextBox>(wnd, kRaidAwardText)) {
        text->setParserDelegate(TextParser::getSingleton());
        text->setText("");
    }
    return wnd;
}

void RaidsCopyController::showWindow(const stMontorName& names) {
    m_processor.setCopyType(names.ucType);
    m_processor.setIdTemplate(names.nId);
    // A raid window standing keeps the new one out, and the module lets go of the standing one.
    if (getCurentSceneWindowController(kRaidWndTag) || getCurentSceneWindowController(kEliteRaidWndTag)) {
        m_screen.forget();
        return;
    }
    // Uses the same type test as initWithCopyType, so the tag the screen holds belongs to the
    // window built there.
    m_screen.setTag(names.ucType == 2 ? kEliteRaidWndTag : kRaidWndTag);
    m_screen.open<&RaidsCopyController::initWithCopyType, &RaidsCopyController::onWndClose>(Screen::How::Push, names);
}

bool RaidsCopyController::eliteOpen() const {
    std::shared_ptr<ZUWindow> wnd = m_screen.window();
    return wnd && wnd->getTag() == kEliteRaidWndTag;
}

// Title and click handler change together, so the button does what it says. Passing true puts it
// in the idle state, where a click starts a raid.
void RaidsCopyController::setButton(const std::shared_ptr<ZUWindow>& wnd, bool start) {
    auto button = at<ZUButton>(wnd, kRaidStart);
    if (!button) return;
    button->setTitle(start ? "start raids" : "stop raids");
    if (start)
        button->luaSetSelectorOnClicked(on<&RaidsCopyController::onClickStartRaids>());
    else
        button->luaSetSelectorOnClicked(on<&RaidsCopyController::onClickStopRaids>());
}

void RaidsCopyController::setTurn(int turns) { setTurn(m_screen.window(), turns, "point"); }

// Stores the turn count and writes its stamina cost on the first radio item: 4 turns show as 20.
// The count is stored even when the window or the radio group is missing. The window is a
// parameter because initWithCopyType calls this before its window has been handed to m_screen.
void RaidsCopyController::setTurn(const std::shared_ptr<ZUWindow>& wnd, int turns, const std::string& unit) {
    m_turns = turns;
    auto group = at<ZURadioGroup>(wnd, kRaidTurnChoice);
    if (auto item = group ? group->getItem(0) : nullptr)
        item->setDescribe("need how many tiredness" + std::to_string(turns * kStaminaPerTurn) + unit);
}

// The button keeps its start title here; it turns to stop only when the first award arrives in
// addAwardInfo. For an elite raid the number is read from the field again, so what is sent is what
// the player sees.
void RaidsCopyController::onClickStartRaids() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (eliteOpen()) {
        auto edit = m_screen.at<ZUEdit>(kRaidTurns);
        const std::optional<int> typed = edit ? parseNumber(edit->getContentText()) : std::nullopt;
        if (!typed) return;  // nothing typed: no sweep of an unknown length
        m_turns = *typed;
    }
    auto sell = m_screen.at<ZUCheckBox>(kRaidAutoSell);
    if (!sell) return;
    m_isAutoSell = sell->isSelect();
    m_processor.sendStartRaid(m_turns, m_isAutoSell);
}

// The button is reset at once, without waiting for the server to confirm the stop.
void RaidsCopyController::onClickStopRaids() {
    m_processor.sendStopRaid();
    setButton(m_screen.window(), true);
}

void RaidsCopyController::stopRaids() { setButton(m_screen.window(), true); }

// Builds the text for one award and, for an elite raid, also counts the turns down, so it must be
// called just once per award. A ucStrap of 1 puts the turn heading in front; 0 marks the end of a
// turn and adds the closing text.
std::string RaidsCopyController::makeText(const stRaidsAward& a) {
    std::string line;
    if (a.ucStrap == 1) line += formatTextKey("str5095", static_cast<int>(a.ucTurns));
    if (a.ucStrap == 0) {
        line += L("str0109");
        if (eliteOpen() && m_turns > 0) {
            // With 5 turns left, the end of a turn puts 4 in the field and a cost of 20 on the
            // radio item. The test for more than 0 keeps the count from going negative.
            const int left = m_turns - 1;
            if (auto edit = m_screen.at<ZUEdit>(kRaidTurns)) edit->setContentText(std::to_string(left));
            setTurn(left);
        }
    } else {
        line += L("str0110") + std::to_string(a.ucStrap) + "_*0";
    }
    // Experience is written even when it is 0; the amounts in the lines below appear only when
    // they are not.
    line += a.szNames + L("str0111") + std::to_string(a.dwEXP);
    if (a.ucStrap == 0) line += L("str0112");
    if (a.dwGodEXP != 0) line += L("str0113") + std::to_string(a.dwGodEXP);
    if (a.dwMoney != 0) line += L("str0114") + std::to_string(a.dwMoney);
    if (a.dwEMoney != 0) line += L("str0303") + std::to_string(a.dwEMoney);
    line += L("str0115") + a.szItem + "_ _";
    if (a.ucStrap == 0) line += formatTextKey("str5125", static_cast<int>(a.ucTurns)) + "_ _ ";
    return line;
}

void RaidsCopyController::addAwardInfo(ZUDataTransStream& s) {
    std::optional<stRaidsAward> award = stRaidsAward::read(s);
    // An award that arrives after the window has closed is dropped before makeText, so it does not
    // touch the turn count.
    if (!award || !m_screen.isOpen()) return;
    auto text = m_screen.at<ZUTextBox>(kRaidAwardText);
    if (!text || !m_screen.at<ZUButton>(kRaidStart)) return;
    // An arriving award shows that a raid is running, so the button now offers to stop it.
    setButton(m_screen.window(), false);
    const std::string line = makeText(*award);
    while (m_lines.size() > kMaxLines) m_lines.pop_front();
    m_lines.push_back(line);
    // The box is given its whole text anew each time, which is what makes the oldest lines
    // disappear once they are trimmed.
    std::string all;
    for (const std::string& l : m_lines) all += l;
    text->setText(all);
    text->setOffset({0, text->getContentSize().height});
}

// Sends the stop whether or not a raid is running, then clears the state so that the next window
// starts fresh. For type 3 it also asks for the layer list again.
void RaidsCopyController::onWndClose() {
    m_processor.sendStopRaid();
    if (m_processor.getCopyType() == 3) Request(_MSG_INSTANCE, ACTION_COPYLAYER_LIST).u8(3).send();
    refresh_EquiptMakeScreen();
    m_turns = 0;
    m_isAutoSell = false;
    m_seleteIndex = 0;
    m_screen.forget();
    m_lines.clear();
}

// Typing a number means choosing the counted option, so the radio group moves to its first item.
void RaidsCopyController::onEditBeginInput() {
    if (auto group = m_screen.at<ZURadioGroup>(kRaidTurnChoice)) group->setSelectIndex(0);
}

// Decides whether typed text goes into the field: true keeps it out, false lets it in. Text that
// does not make a number is refused. With at most 8 turns, typing 2 after 1 makes 12, so the field
// is set to 8 and the 2 is refused; letting it in would give 82.
bool RaidsCopyController::onEditInsertText(const std::string& text) {
    if (text == "\n") return false;
    auto edit = m_screen.at<ZUEdit>(kRaidTurns);
    if (!edit) return true;
    // A lone 0 is cleared first, so typing 7 gives "7" and not "07".
    if (edit->getContentText() == "0") edit->setContentText("");
    const std::optional<int> next = parseNumber(edit->getContentText() + text);
    if (!next) return true;
    const int most = mostTurns();
    if (*next > most) {
        edit->setContentText(std::to_string(most));
        setTurn(most);
        return true;
    }
    // The field does not hold the new text yet, so the count is taken from the parsed number.
    setTurn(*next);
    return false;
}

// Limits the number once more when input ends. A field without a valid number is left blank and
// m_turns keeps its last value, but onClickStartRaids refuses to start from a blank field.
void RaidsCopyController::onEditEndInput() {
    auto edit = m_screen.at<ZUEdit>(kRaidTurns);
    if (!edit) return;
    const std::optional<int> typed = parseNumber(edit->getContentText());
    if (!typed) {
        edit->setContentText("");
    } else {
        const int turns = std::min(*typed, mostTurns());
        edit->setContentText(std::to_string(turns));
        setTurn(turns);
    }
    edit->detachWithIME();
}

void RaidsCopyController::onWindowTouched() {
    if (auto edit = m_screen.at<ZUEdit>(kRaidTurns)) edit->detachWithIME();
}

// Item 1 takes as many turns as the stamina pays for, any other item the default: with stamina 40
// that is 8 or 5. The field is written after setTurn because it shows the new m_turns.
void RaidsCopyController::onRadioGroupItemSelected(int index) {
    m_seleteIndex = index;
    setTurn(index == 1 ? mostTurns() : defaultTurns());
    if (auto edit = m_screen.at<ZUEdit>(kRaidTurns)) {
        edit->setContentText(std::to_string(m_turns));
        edit->detachWithIME();
    }
}
