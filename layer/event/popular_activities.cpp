// The popular-activities window (module `PopularActivities`, window 6010): the older world-event
// window, one event a column in five columns (10, 20 ... 50 under the frame 6010-1; in column n the
// pictures 10n+1 and 10n+2, the state, level and note labels 10n+3 to 10n+5 and the enter button
// 10n+6), the close button 6010-1-6 and the guild tab (an invisible button over picture 3, asking
// the guild's campaigns: _MSG_TRIBE MSG_SOCIATY_CAMPAIGNS, busy indicator). Columns 1 to 3 join
// their event after a confirmation (_MSG_USERINFO 76, u16 the event's kind, u8 1), column 4 joins
// the quiz, column 5 opens the provisions escort from client 328 (below it, nothing). The module
// also owns the world-event list request that every screen sends.
#include "layer/event/world_events.h"

#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "layer/daily/daily.h"
#include "layer/escort/escort.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <string>
#include <vector>

namespace {

// Paths below window 6010: the frame (1), the guild tab (1-3) and the close button (1-6).
constexpr TagPath kFrame{"1"};
constexpr TagPath kGuildTab{"1-3"};
constexpr TagPath kCloseButton{"1-6"};

constexpr int kPopularWndTag = 6010;
constexpr int kFrameTag = 1, kCloseTag = 6, kGuildTabTag = 3;
constexpr size_t kColumns = 5;

// The two picture paths a column starts with: the large one goes to tag base + 1, the caption to
// base + 2.
struct ColumnLook {
    const char* large;
    const char* caption;
};
// The looks before an event is known, in column order. A refresh changes them by the event's kind,
// and a column without an event keeps them.
constexpr ColumnLook kLayoutLooks[kColumns] = {{"img/new00348.png", "img/new00350.png"},
                                               {"img/new00357.png", "img/new00786.png"},
                                               {"img/new00359.png", "img/new00355.png"},
                                               {"img/new00353.png", "img/new00355.png"},
                                               {"img/new00353.png", "img/new00352.png"}};

// Sets both pictures or neither. If one path resolves to empty, the column keeps its former pair,
// so a new picture does not end up beside another event's caption.
void setImageIfBoth(ZUImage& large, ZUImage& caption, const char* largePath, const char* captionPath) {
    const std::string a = RES(largePath), b = RES(captionPath);
    if (a.empty() || b.empty()) return;
    large.setImage(a);
    caption.setImage(b);
}

// A list body goes through recvWorldEvent into stAllWorldEvent, and refreshWorldEventWnd draws it,
// opening the window if needed. A press on an enter button stores the column in m_curIndex, and
// the confirmation's handler uses both fields to send the join request. Releasing the window
// clears both.
class PopularActivities : public Module {
public:
    void load() override {
        if (Host* host = Host::current())
            host->registerEntry("PopularActivities_sendOpenWorldEvent", [] { PopularActivities_sendOpenWorldEvent(); });
        // The window's own reception of a list body (past the sub-action), called by name.
        if (Host* host = Host::current())
            host->registerEntry("PopularActivities_recvWorldEvent",
                                std::function<void(ZUDataTransStream*)>([](ZUDataTransStream* s) { PopularActivities_recvWorldEvent(s); }));
    }

    // Builds the window with empty labels and no handlers; both are filled in by
    // refreshWorldEventWnd, which finds the parts again by their tags. A changed tag here must
    // therefore be changed there too.
    std::shared_ptr<ZUWindow> initControl() {
        auto wnd = ZUWindow::window();
        wnd->setTag(kPopularWndTag);
        wnd->setContentSize({SX(472), SY(240)});
        auto frame = newPanel(kFrameTag, 472, 240, ZUDragNode::EnumFrameTyperedwindowstip);
        wnd->addChild(frame, 0, kFrameTag);
        auto close = ZUButton::button();
        if (const std::string face = RES("img/new00123.png"); !face.empty()) close->setBackgroundImage(face);
        close->setContentSize({SX(20), SY(20)});
        close->setTouchRectScale(4);
        close->setPosition(SX(450), SY(220));
        frame->addChild(close, 10, kCloseTag);
        // The caption is a child of the tab picture, so it is added only when that picture was
        // made.
        if (auto tab = addImageAt(*frame, "kernal/redtop.png", 2, {120, 240}, {}))
            addImageAt(*tab, "img/new00351.png", 10002, {60, 12}, {});
        if (auto tab = addImageAt(*frame, "kernal/redtop.png", kGuildTabTag, {330, 240}, {}))
            addImageAt(*tab, "img/new00548.png", 4, {60, 12}, {});
        for (size_t i = 0; i < kColumns; ++i) {
            // The tags follow from the base: i = 2 gives base 30, pictures 31 and 32, labels 33 to
            // 35 and button 36, with the column at x = 5 + 2 * 93 = 191.
            const int base = static_cast<int>(i + 1) * 10;
            auto column = newPanel(base, 96, 180, ZUDragNode::EnumFrameTypeLine);
            column->setPosition(SX(5 + 93.0 * static_cast<double>(i)), SY(15));
            frame->addChild(column, 0, base);
            addImageAt(*column, kLayoutLooks[i].large, base + 1, {48, 130}, {});
            addImageAt(*column, kLayoutLooks[i].caption, base + 2, {48, 165}, {});
            // The three labels stand 18 units apart: k = 3, 4, 5 gives y = 100, 82, 64.
            for (int k = 3; k <= 5; ++k) addLabel(*column, "", 8, 48, 100 - 18.0 * (k - 3), color_white, base + k);
            auto enter = ZUButton::button();
            enter->setContentSize({SX(82), SY(30)});
            if (const std::string p = RES("img/new00155.png"); !p.empty()) enter->setBackgroundImage(p);
            if (const std::string p = RES("img/new00356.png"); !p.empty()) enter->setTitleImage(p);
            enter->setAnchorPoint({0.5, 0});
            enter->setPosition(SX(48), SY(5));
            column->addChild(enter, 1, base + 6);
        }
        return wnd;
    }
    // Handed to the screen at opening as the counterpart of initControl.
    void releaseControl() { wndClose(); }
    // Forgets the list and the chosen column together, since an index without its list would point
    // at nothing.
    void wndClose() {
        stAllWorldEvent.clear();
        m_curIndex.reset();
    }

    // Reads the body into a local list first and replaces the shown one only when the whole body
    // was there. A null stream or a cut body leaves both the list and the window as they were.
    void recvWorldEvent(ZUDataTransStream* dt) {
        if (!dt) return;
        std::vector<stWorldEvent> list;
        const uint32_t count = dt->readByte();
        // The count is one byte, so at most 255 turns, and a short stream ends the loop early. A
        // record that yields no event is left out, and those after it move up one column.
        for (uint32_t i = 0; i < count && !dt->isShort(); ++i)
            if (auto e = readWorldEvent(*dt)) list.push_back(std::move(*e));
        if (dt->isShort()) return;  // read whole before the window is touched
        // Must come before the refresh, which draws from this field.
        stAllWorldEvent = std::move(list);
        refreshWorldEventWnd();
    }

    // Opens the window for the first list and redraws the same window for later ones. Columns past
    // the end of the list are not touched.
    void refreshWorldEventWnd() {
        if (!m_screen.isOpen()) {
            // The close handler and the guild tab's touch area are set up only in this branch.
            // Done at each refresh, another area would be added to the frame every time.
            if (!m_screen.open<&PopularActivities::initControl, &PopularActivities::releaseControl>()) return;
            auto wnd = m_screen.window();
            wnd->setBackButtonVisibled(false);
            wnd->setCloseButtonVisibled(false);
            if (auto close = m_screen.at<ZUButton>(kCloseButton)) {
                close->setMusicPath("closeWindow.mp3");
                close->luaSetSelectorOnClicked(on<&PopularActivities::onCloseBtnClick>());
            }
            if (auto tab = m_screen.find(kGuildTab)) {
                auto area = newTouchArea(0, 0, 0, on<&PopularActivities::sendEnterToArmyActivity>());
                // The area copies the tab's size and position. Both are children of the frame, so
                // the coordinates can be taken over as they are, and order 20 puts the area above
                // the picture.
                area->setContentSize(tab->getContentSize());
                area->setAnchorPoint(ANCHOR_CENTER);
                area->setPosition(tab->getPosition());
                if (auto frame = m_screen.find(kFrame)) frame->addChild(area, 20, 0);
            }
        }
        auto frame = m_screen.find(kFrame);
        if (!frame) return;
        // All four button pictures are needed. If one is missing, the loop below still fills
        // pictures and labels but skips the enter buttons, handlers included.
        const bool buttonPictures = !RES("img/new00154.png").empty() && !RES("img/new00349.png").empty() &&
                                    !RES("img/new00358.png").empty() && !RES("img/new00516.png").empty();
        // Stops at the shorter of the list and the five columns; a sixth event is kept in the list
        // but not shown.
        for (size_t i = 0; i < stAllWorldEvent.size() && i < kColumns; ++i) {
            const stWorldEvent& e = stAllWorldEvent[i];
            const int base = static_cast<int>(i + 1) * 10;
            auto column = at(frame, base);
            if (!column) continue;
            auto large = at<ZUImage>(column, base + 1);
            auto caption = at<ZUImage>(column, base + 2);
            auto note = at(column, base + 5);
            if (large && caption && note) {
                // The red note is the default and is set before the switch, so that the quiz and
                // escort cases can replace it.
                setLabel(note, L("str9160"), color_red);
                switch (e.usIndex) {
                    case WORLDEVENT_TYPE_WORLD_BOSS1: setImageIfBoth(*large, *caption, "img/new00348.png", "img/new00350.png"); break;
                    case WORLDEVENT_TYPE_WORLD_TREE: setImageIfBoth(*large, *caption, "img/new00357.png", "img/new00786.png"); break;
                    case WORLDEVENT_TYPE_WORLD_BOSS2: setImageIfBoth(*large, *caption, "img/new00359.png", "img/new00355.png"); break;
                    case WORLDEVENT_TYPE_WORLD_QUIZ:
                        // Checked here as well as in setImageIfBoth because the note depends on it
                        // too: without both pictures the quiz keeps the red note.
                        if (!RES("img/new00347.png").empty() && !RES("img/new00285.png").empty()) {
                            setImageIfBoth(*large, *caption, "img/new00347.png", "img/new00285.png");
                            setLabel(note, L("str9161"), color_deepBlue);
                        }
                        break;
                    case WORLDEVENT_TYPE_ESCORT:
                        if (!RES("escort/new00840.png").empty() && !RES("escort/new00842.png").empty()) {
                            setImageIfBoth(*large, *caption, "escort/new00840.png", "escort/new00842.png");
                            large->setScale(0.8);
                        }
                        // Outside the picture check, so the escort gets its own note even when its
                        // pictures are missing.
                        setLabel(note, L("str20147"), color_deepBlue);
                        break;
                    default: break;
                }
            }
            setLabel(at(column, base + 3), e.szState, color_lightgreen);
            // Red goes with byType 0, the same state in which the button below answers with a
            // message instead of joining.
            setLabel(at(column, base + 4), L("str9159") + std::to_string(e.usNeedLevel),
                     e.byType == 0 ? color_red : color_lightgreen);
            auto enter = at<ZUButton>(column, base + 6);
            if (!enter || !buttonPictures) continue;
            // The usual handler is set first; byType 0 then puts levelNoToEnter in its place.
            enter->luaSetSelectorOnClicked(on<&PopularActivities::onEnterBtnClick>());
            // 0 answers a press with a message, 1 can be entered and has its own face, 2 and 3
            // take no touch, and any other value hides the button.
            switch (e.byType) {
                case 0:
                    enter->setTitleImage(RES("img/new00516.png"));
                    enter->luaSetSelectorOnClicked(on<&PopularActivities::levelNoToEnter>());
                    break;
                case 1:
                    enter->setBackgroundImage(RES("img/new00154.png"));
                    enter->setTitleImage(RES("img/new00349.png"));
                    break;
                case 2: enter->setIsTouchEnabled(false); break;
                case 3:
                    enter->setIsTouchEnabled(false);
                    enter->setTitleImage(RES("img/new00358.png"));
                    break;
                default: enter->setIsVisible(false); break;
            }
        }
    }

    // The column comes from the button's tag by whole division: 26 / 10 = 2. It alone decides what
    // a press does; the event's kind is not looked at here.
    void onEnterBtnClick(int tag) {
        const int column = tag / 10;
        if (column >= 1 && column <= 3) {
            // Kept in a field because the confirmation's handler makes no use of its own argument
            // and has to learn the column from here.
            m_curIndex = column;
            luashowConfirmationWindow(L("str9220"), WIN_YES, on<&PopularActivities::onEnterSureBtnClick>());
        } else if (column == 4) {
            AnswerGuess::showAnswerGuessWnd();
        } else if (column == 5 && CLIENT_VERSION() >= 328) {
            m_screen.close();
            VanFood_OpenVanFoodWnd();
        }
        // below 328 the fifth column has no entry: nothing (it does not join the first column's event)
    }
    // The list may have been replaced or cleared while the question was open, so the index is
    // checked again: column 3 with two events left sends nothing. The index counts from 1, hence
    // the minus 1 at the access.
    void onEnterSureBtnClick(int) {
        if (!m_curIndex || static_cast<size_t>(*m_curIndex) > stAllWorldEvent.size()) return;
        // Sent before the window is closed, because the release handler empties the list that
        // usIndex is read from.
        Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(stAllWorldEvent[static_cast<size_t>(*m_curIndex) - 1].usIndex).u8(1).send();
        m_screen.close();
    }
    // The press handler for byType 0; it sends nothing and leaves the window open.
    void levelNoToEnter(int) { showMessage(L("str3132")); }
    void sendEnterToArmyActivity(int) { Request(_MSG_TRIBE, MSG_SOCIATY_CAMPAIGNS).send(); }
    void onCloseBtnClick(int) { m_screen.close(); }

    // In the order received: element i is shown in column i + 1, and the join request relies on
    // that.
    std::vector<stWorldEvent> stAllWorldEvent;
    // The column awaiting confirmation, counted from 1; empty until a press in columns 1 to 3 and
    // again after release.
    std::optional<int> m_curIndex;
    Screen m_screen{kPopularWndTag};
};

PopularActivities* module() { return layerModule<PopularActivities>(); }

}  // namespace

LAYER_MODULE(PopularActivities);

// Needs neither the module nor its window, so it can be called from anywhere. The request has no
// fields after its sub-action.
void PopularActivities_sendOpenWorldEvent() { Request(_MSG_USERINFO, USERINFO_OPEN_WORLD_EVENT).send(); }

// Without a loaded module the body is dropped unread.
void PopularActivities_recvWorldEvent(ZUDataTransStream* dt) {
    if (auto* m = module()) m->recvWorldEvent(dt);
}
