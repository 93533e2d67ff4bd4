// The guild card window 8016 (module `SocietyLotteryScreen`) and its server-wide twin, the palace
// card window 8017 (module `LotteryScreen`). The server opens either; a tap on the deck draws, the
// deal reply shuffles the deck and deals six cards face down, half a second a card, turns them up
// and shows the result. The palace window also changes a result before it is taken and shows a
// cultivation bar; the guild window shows the members' card scores instead.
//
// _MSG_TRIBE replies (after the sub-action):
//   62 u16 draws left, str detail           65 u16 draws left, u16 free changes, str detail,
//                                              u32 cultivation, u32 cultivation needed
//   63 and 66 the deal, 67 a changed result: str title, 6 x u32 picture id, str award
//   64 a part of the ranking: u8 n, n x (u32 rank, str name, u32 score)
// Requests: 63 and 66 draw, 64 the ranking, 67 change (each with the busy indicator), 68 take the
// result (without it).
//
// Below the window (8016 or 8017): 1 background, 2 close, 3 the ranking link (guild cards), 4 the
// deck, 5 the tap area, 6 the shuffle, W001 the top panel (W the window's tag), W00 + i card i.
// On the UI root: W1 the result pop-up (1 title, 2 award, 3 OK, 4 change), 80162 the ranking
// pop-up (1 title, 2 the list).
#include "host/game/lookface.h"
#include "host/kit/action_node.h"
#include "host/kit/colors.h"
#include "host/kit/progress_bar.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/fields.h"
#include "layer/framework/global_define.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"

#include <array>
#include <iterator>

namespace {

constexpr int kCards = 6;
constexpr double kMoveSeconds = 0.5;
constexpr int kShuffleAnimation = 1180;
constexpr int kBackgroundTag = 1, kCloseTag = 2, kRankLinkTag = 3, kDeckTag = 4, kTapTag = 5, kShuffleTag = 6;
constexpr int kRankPopupTag = 80162;
constexpr const char* kBack = "img/new00003.png";
constexpr const char* kResultBackground = "img/new00001.png";

// The deal record of replies 63, 66 and 67.
struct Deal {
    std::optional<std::string> title, award;
    std::array<uint32_t, kCards> pictures{};
};

bool readDeal(ZUDataTransStream& s, Deal& d) {
    readAbsentText(s, d.title);
    for (uint32_t& p : d.pictures) p = s.readInt();
    readAbsentText(s, d.award);
    return !s.isShort();
}

std::shared_ptr<ZUButton> popupButton(const std::string& title, ClickHandler handler, int tag) {
    auto b = ZUButton::button();
    b->setBackgroundImage(RES("img/img2086.png"));
    b->setSelectedImage(RES("img/img2087.png"));
    b->setTitle(title);
    b->setTitleColor(color_white);
    b->setTitleFontSize(F(15));
    b->setContentSize({SX(70), SY(28)});
    b->luaSetSelectorOnClicked(std::move(handler));
    b->setTag(tag);
    return b;
}

// The shared table of both card windows; Self is the module.
template <class Self>
class CardTable : public Module {
public:
    void load() override {}

    // A deal reply: the shuffle and the deal, or, during one, the values it will show.
    void processDeal(ZUDataTransStream& dt) {
        Deal d;
        if (!readDeal(dt, d)) return;
        keep(d);
        if (m_shuffling || !m_screen.isOpen()) return;
        m_index = 1;
        m_shuffling = true;
        startShuffle();
    }

    void startSendCard() {
        auto wnd = m_screen.window();
        if (!wnd || !m_index || *m_index > kCards) return;
        const int i = *m_index;
        auto card = ActionNode::newActionNode();
        if (auto back = ZUImage::imageWithFile(kBack)) card->addChild(back);
        card->setPosition(at(51, 60));
        card->luaSetSelectorOnMoveEnd(on<&Self::moveEnded, Self>());
        wnd->addChild(card, 1, cardTag(i));
        card->moveTo(place(i), kMoveSeconds);
    }

    void moveEnded() {
        if (!m_index || !m_screen.isOpen()) return;
        ++*m_index;
        if (*m_index <= kCards) {
            startSendCard();
            return;
        }
        showFaces();
        self().showResult();
    }

    void sendClickCard() {
        if (m_shuffling) return;
        Request(_MSG_TRIBE, Self::kDrawSubAction).send();
    }

    bool shuffling() const { return m_shuffling; }

protected:
    explicit CardTable(int wndTag) : m_wndTag(wndTag), m_screen(wndTag), m_result(resultTag()) {}

    Self& self() { return static_cast<Self&>(*this); }
    int cardTag(int i) const { return m_wndTag * 100 + i; }
    int panelTag() const { return m_wndTag * 1000 + 1; }
    int resultTag() const { return m_wndTag * 10 + 1; }

    ZUPoint at(double xPercent, double yPercent) const { return {m_size.width * xPercent / 100, m_size.height * yPercent / 100}; }
    ZUPoint place(int i) const { return at(10 + 12 * i, 16); }

    // Step 1 of both windows: the table, its deck and its tap area; false when it stands already.
    bool openTable() {
        if (!m_screen.open<&CardTable::tableWindow>(Screen::How::Push)) return false;
        m_screen.window()->setCloseButtonVisibled(false);
        return true;
    }

    // The builder and the close hook are the shared table's, so the builder names the module it
    // builds for, and the window carries its close hook itself.
    static std::shared_ptr<ZUWindow> tableWindow() {
        Self* m = layerModule<Self>();
        return m ? m->buildTable() : nullptr;
    }
    std::shared_ptr<ZUWindow> buildTable() {
        auto wnd = ZUWindow::window();
        wnd->setTag(m_wndTag);
        auto background = ZUImage::imageWithFile("img/new00002.png");
        m_size = background && background->getContentSize().width > 0
                     ? background->getContentSize()
                     : ZUSize{static_cast<double>(getScreenWidth()), static_cast<double>(getScreenHeight())};
        wnd->setContentSize(m_size);
        wnd->setFrameVisibled(false);
        if (background) {
            background->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            wnd->addChild(background, 0, kBackgroundTag);
        }
        auto close = ZUButton::button();
        close->setBackgroundImage(RES("img/Btn2110.png"));
        close->setSelectedImage(RES("img/Btn2111.png"));
        close->setContentSize({SX(30), SY(30)});
        close->setPosition(m_size.width - SX(20), m_size.height - SY(20));
        close->luaSetSelectorOnClicked(on<&Self::closeButton, Self>());
        wnd->addChild(close, 2, kCloseTag);
        if (auto deck = ZUImage::imageWithFile("img/new00004.png")) {
            deck->setPosition(at(51, 60));
            wnd->addChild(deck, 0, kDeckTag);
        }
        auto tap = newTouchArea(0, 0, kTapTag, on<&Self::sendClickCard, Self>());
        tap->setContentSize({m_size.width * 0.5, m_size.height * 0.55});
        tap->setPosition(at(50, 60));
        wnd->addChild(tap, 1, kTapTag);
        self().addExtras(*wnd);
        m_index = 1;
        m_shuffling = false;
        wnd->luaSetSelectorOnClose(on<&Self::releaseControl, Self>());
        return wnd;
    }

    void closeButton() { m_screen.close(); }

    void releaseControl() {
        m_result.close();
        self().forgetExtras();
        m_index.reset();
        m_shuffling = false;
        m_deal = Deal{};
        m_counts.reset();
        m_detail.reset();
        m_size = {};
    }

    void keep(const Deal& d) {
        m_deal.pictures = d.pictures;
        if (d.title) m_deal.title = d.title;
        if (d.award) m_deal.award = d.award;
    }

    // Step 3: the counts line and the detail text, and what the window adds below them.
    void drawPanel() {
        auto wnd = m_screen.window();
        if (!wnd) return;
        wnd->removeChildByTag(panelTag());
        auto panel = ZUDragNode::node();
        panel->setFrameType(ZUDragNode::EnumFrameTypeTip2);
        panel->setDragEnabled(false);
        panel->setContentSize({m_size.width * 0.7, m_size.height * 0.12});
        panel->setPosition(m_size.width * 0.15, m_size.height * 0.88);
        if (m_counts) {
            auto counts = ParsedNode::getParsedNode(*m_counts, 0, F(14));
            counts->setAnchorPoint({0, 1});
            counts->setPosition(SX(6), m_size.height * 0.12);
            panel->addChild(counts, 0, 1);
        }
        if (m_detail) {
            auto detail = ParsedNode::getParsedNode(*m_detail, 0, F(12));
            detail->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            detail->setPosition(SX(6), 0);
            panel->addChild(detail, 0, 2);
        }
        self().panelExtras(*panel);
        wnd->addChild(panel, 1, panelTag());
    }

    // Step 6: the last faces go, the shuffle plays, or the deal starts at once without it.
    void startShuffle() {
        auto wnd = m_screen.window();
        if (!wnd) return;
        for (int i = 1; i <= kCards; ++i) wnd->removeChildByTag(cardTag(i));
        LookfaceParser* looks = LookfaceParser::getSingleton();
        auto shuffle = looks ? looks->getAnimationByIndex(kShuffleAnimation, kShuffleAnimation) : nullptr;
        if (!shuffle) {
            startSendCard();
            return;
        }
        shuffle->setPosition(at(51, 60));
        shuffle->setAutoremoveOnComplete(true);
        shuffle->luaSetSelectorOnComplete(on<&Self::startSendCard, Self>());
        wnd->addChild(shuffle, 2, kShuffleTag);
    }

    // Step 8: each card back gives way to its face.
    void showFaces() {
        auto wnd = m_screen.window();
        if (!wnd) return;
        for (int i = 1; i <= kCards; ++i) {
            wnd->removeChildByTag(cardTag(i));
            auto face = ZUImage::imageWithFile("item/img" + std::to_string(m_deal.pictures[static_cast<size_t>(i - 1)]) + ".jpg");
            if (!face) continue;
            face->setPosition(place(i));
            wnd->addChild(face, 1, cardTag(i));
        }
    }

    // Step 9: the result pop-up, made or emptied; its buttons are the window's.
    std::shared_ptr<ZUNode> resultPopup() {
        NodePtr popup = m_result.node();
        if (popup) popup->removeAllChildrenWithCleanup(true);
        else if (m_result.open<&CardTable::resultFrame>(Max_Int)) popup = m_result.node();
        else return nullptr;
        const ZUSize size = popup->getContentSize();
        if (auto bg = ZUImage::imageWithFile(kResultBackground)) {
            bg->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            popup->addChild(bg, 0, 0);
        }
        auto title = ParsedNode::getParsedNode(m_deal.title.value_or(""), 0, F(24));
        title->setPosition(size.width / 2, size.height * 0.7);
        popup->addChild(title, 1, 1);
        auto award = ParsedNode::getParsedNode(m_deal.award.value_or(""), 0, F(12));
        award->setAnchorPoint({0.5, 1});
        award->setPosition(size.width / 2, size.height * 0.38);
        popup->addChild(award, 1, 2);
        return popup;
    }

    static std::shared_ptr<FrameWindow> resultFrame() {
        auto frame = FrameWindow::frameWnd();
        frame->setFrameVisibled(false);
        frame->setCloseBtnVisible(false);
        frame->setOutSpaceClickClose(false);
        auto bg = ZUImage::imageWithFile(kResultBackground);
        frame->setContentSize(bg ? bg->getContentSize() : ZUSize{SX(240), SY(160)});
        frame->setAnchorPoint({0.5, 0.5});
        frame->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
        return frame;
    }

    int m_wndTag;
    Screen m_screen;
    Overlay m_result;  // the result pop-up on the UI root
    ZUSize m_size{};
    std::optional<int> m_index;
    bool m_shuffling = false;
    Deal m_deal;
    std::optional<std::string> m_counts, m_detail;
};

// ---- the guild cards

struct RankRow {
    uint32_t rank = 0;
    std::string name;
    uint32_t score = 0;
};

class SocietyLotteryScreen : public CardTable<SocietyLotteryScreen> {
public:
    static constexpr uint32_t kDrawSubAction = MSG_SOCIATY_CHICK_LOTTERY;
    SocietyLotteryScreen() : CardTable(8016) {}

    void open() { openTable(); }

    void processOpen(ZUDataTransStream& dt) {
        const uint32_t draws = dt.readShort();
        std::optional<std::string> detail;
        readAbsentText(dt, detail);
        if (dt.isShort()) return;
        m_pendingCounts = "*0" + L("str8117") + " " + std::to_string(draws);
        if (detail) m_pendingDetail = detail;
        if (!m_shuffling) applyCounts();
    }

    void processRank(ZUDataTransStream& dt) {
        const uint32_t n = dt.readByte();
        if (dt.isShort()) return;
        std::vector<RankRow> rows;
        readRecords(dt, n, rows, [](ZUDataTransStream& s) {
            RankRow r;
            r.rank = s.readInt();
            s.readText(r.name);
            r.score = s.readInt();
            return r;
        });
        // A part cut inside a row is dropped whole: the ranking stays as it was.
        if (dt.isShort()) return;
        m_rank.insert(m_rank.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        showRank();
    }

    void showResult() {
        m_rankPopup.close();
        auto popup = resultPopup();
        if (!popup) return;
        auto ok = popupButton(L("str8108"), on<&SocietyLotteryScreen::confirm>(), 3);
        ok->setPosition(popup->getContentSize().width / 2, SY(20));
        popup->addChild(ok, 2, 3);
    }

private:
    friend class CardTable<SocietyLotteryScreen>;

    void addExtras(ZUWindow& wnd) {
        auto link = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        link->setTitle(L("str8119"));
        link->setTitleColor(color_lightYellow);
        link->setContentSize({SX(70), SY(20)});
        link->setPosition(m_size.width * 0.85, m_size.height * 0.08);
        link->luaSetSelectorOnClicked(on<&SocietyLotteryScreen::sendQueryRank>());
        wnd.addChild(link, 1, kRankLinkTag);
    }
    void panelExtras(ZUNode&) {}
    void forgetExtras() {
        m_rankPopup.close();
        m_rank.clear();
        m_pendingCounts.reset();
        m_pendingDetail.reset();
    }

    void applyCounts() {
        if (m_pendingCounts) m_counts = m_pendingCounts;
        if (m_pendingDetail) m_detail = m_pendingDetail;
        drawPanel();
    }

    // Step 10: the counts as last received; the table waits for the next tap.
    void confirm() {
        applyCounts();
        m_result.close();
        m_shuffling = false;
    }

public:
    void sendQueryRank() {
        m_rank.clear();
        Request(_MSG_TRIBE, MSG_SOCIATY_RANK_LOTTERY).send();
    }

private:
    static std::shared_ptr<FrameWindow> rankFrame() {
        auto frame = FrameWindow::frameWnd();
        frame->setContentSize({SX(170), SY(220)});
        frame->setAnchorPoint({0.5, 0.5});
        frame->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
        frame->setOutSpaceClickClose(true);
        frame->setCloseBtnVisible(true);
        return frame;
    }

    void showRank() {
        NodePtr popup = m_rankPopup.node();
        if (popup) popup->removeAllChildrenWithCleanup(true);
        else if (m_rankPopup.open<&SocietyLotteryScreen::rankFrame>(Max_Int)) popup = m_rankPopup.node();
        else return;
        addLabel(*popup, L("str8118"), 14, 85, 205, color_yellow, 1);
        auto list = ZUListBox::boxWithWidthHeight(SX(160), SY(180));
        list->setPosition(SX(5), SY(5));
        for (const RankRow& r : m_rank) {
            auto row = newListRow(160, 22);
            addLabel(*row, std::to_string(r.rank) + " " + r.name, 12, 40, 11, std::nullopt, 1);
            addLabel(*row, std::to_string(r.score), 12, 120, 11, std::nullopt, 2);
            list->addItem(row);
        }
        popup->addChild(list, 0, 2);
    }

    std::vector<RankRow> m_rank;
    Overlay m_rankPopup{kRankPopupTag};  // the ranking pop-up on the UI root
    std::optional<std::string> m_pendingCounts, m_pendingDetail;
};

// ---- the palace cards

class LotteryScreen : public CardTable<LotteryScreen> {
public:
    static constexpr uint32_t kDrawSubAction = MSG_SOCIATY_CHICK_LOTTERY1;
    LotteryScreen() : CardTable(8017) {}

    void open() {
        if (openTable()) {
            m_draws = 0;
            m_changes = 0;
        }
    }

    void processOpen(ZUDataTransStream& dt) {
        const uint32_t draws = dt.readShort();
        const uint32_t changes = dt.readShort();
        std::optional<std::string> detail;
        readAbsentText(dt, detail);
        const int64_t current = static_cast<int32_t>(dt.readInt());
        const int64_t needed = static_cast<int32_t>(dt.readInt());
        if (dt.isShort()) return;
        m_draws = draws;
        m_changes = changes;
        m_counts = "*0" + L("str8117") + std::to_string(draws) + "  " + L("str8107") + std::to_string(changes);
        if (detail) m_detail = detail;
        m_current = current;
        m_needed = needed;
        drawPanel();
    }

    void processChange(ZUDataTransStream& dt) {
        Deal d;
        if (!readDeal(dt, d)) return;
        keep(d);
        if (!m_screen.isOpen()) return;
        showFaces();
        showResult();
    }

    void showResult() {
        auto popup = resultPopup();
        if (!popup) return;
        const double w = popup->getContentSize().width;
        auto ok = popupButton(L("str8108"), on<&LotteryScreen::confirm>(), 3);
        ok->setPosition(w * 0.3, SY(20));
        popup->addChild(ok, 2, 3);
        auto change = popupButton(L(m_changes > 0 ? "str8109" : "str8110"), [](int) {
            Request(_MSG_TRIBE, MSG_SOCIATY_CHICK_RUFFLE).send();
        }, 4);
        change->setPosition(w * 0.7, SY(20));
        popup->addChild(change, 2, 4);
    }

private:
    friend class CardTable<LotteryScreen>;

    void addExtras(ZUWindow&) {}
    void forgetExtras() {
        m_draws = 0;
        m_changes = 0;
        m_current.reset();
        m_needed.reset();
    }

    // The close button waits while a deal and its result stand.
    void closeButton() {
        if (!m_shuffling) m_screen.close();
    }

    void panelExtras(ZUNode& panel) {
        if (!m_current || !m_needed) return;
        if (*m_current > *m_needed) m_current = m_needed;
        if (*m_needed <= 0) m_current = m_needed = 1;
        const double w = panel.getContentSize().width;
        auto caption = ParsedNode::getParsedNode("*6" + L("str8111"), 0, F(12));
        caption->setAnchorPoint({1, 0.5});
        caption->setPosition(w / 5, -SY(10));
        panel.addChild(caption, 0, 3);
        auto track = ZUProgressBar::barWithType(ZUProgressBar::EnumProgressBarTypeBlack);
        track->setMaxValue(480);
        track->setValue(220);
        track->setAnchorPoint({0, 0.5});
        track->setPosition(w / 5, -SY(10));
        panel.addChild(track, 0, 4);
        auto fill = ZUProgressBar::barWithType(ZUProgressBar::EnumProgressBarTypeBlue);
        fill->setMaxValue(480);
        fill->setValue(220.0 * static_cast<double>(*m_current) / static_cast<double>(*m_needed));
        fill->setAnchorPoint({0, 0.5});
        fill->setPosition(w / 5, -SY(10));
        panel.addChild(fill, 1, 5);
        addLabel(panel, std::to_string(*m_current) + "/" + std::to_string(*m_needed), 10, w / 5 + SX(60), -10,
                 std::nullopt, 6);
    }

    void confirm() {
        m_result.close();
        m_shuffling = false;
        Request(_MSG_TRIBE, MSG_SOCIATY_CHICK_ENSURE).send(false);
    }

    uint32_t m_draws = 0, m_changes = 0;
    std::optional<int64_t> m_current, m_needed;
};

}  // namespace

void open_societyLotteryScreen() {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->open();
}
void processSocietyLotteryMsg_societyLotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->processOpen(dt);
}
void processSocietyCardList_societyLotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->processDeal(dt);
}
void processSocietyRankList_societyLotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->processRank(dt);
}
void startSendCard_societyLotteryScreen() {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->startSendCard();
}
void sendClickCardMsg_societyLotteryScreen() {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->sendClickCard();
}
void sendQureryRankListMsg_societyLotteryScreen() {
    if (auto* m = layerModule<SocietyLotteryScreen>()) m->sendQueryRank();
}
void open_lotteryScreen() {
    if (auto* m = layerModule<LotteryScreen>()) m->open();
}
void processLotteryMsg_lotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<LotteryScreen>()) m->processOpen(dt);
}
void processCardList_lotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<LotteryScreen>()) m->processDeal(dt);
}
void processChanageAward_lotteryScreen(ZUDataTransStream& dt) {
    if (auto* m = layerModule<LotteryScreen>()) m->processChange(dt);
}
void startSendCard_lotteryScreen() {
    if (auto* m = layerModule<LotteryScreen>()) m->startSendCard();
}
void sendClickCardMsg_lotteryScren() {
    if (auto* m = layerModule<LotteryScreen>()) m->sendClickCard();
}
void showConfirmWindow() {
    if (auto* m = layerModule<LotteryScreen>()) m->showResult();
}

LAYER_MODULE(SocietyLotteryScreen);
LAYER_MODULE(LotteryScreen);
