/*
 * Shows the profession window and sends the player's choice to the server. The server's
 * sub-message runs showCareerTransitionWnd, which opens the window built by initControl with
 * placeholder pictures, binds the buttons and lets setDataToWnd put in the hero's real data. From
 * then on a choice is a display index from 1 to 5, kept in m_professionTag and turned into a
 * profession id when the request is written. m_pHeroId maps the four tappable columns to display
 * indices, so it has to be filled before a column is drawn or tapped. Closing clears both members,
 * so that the next opening starts empty.
 */
#include "layer/partner/career_transition.h"

#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"

#include <array>
#include <string>

LAYER_MODULE(CareerTransition);

namespace {

// Looks the module up at the time of the call; the slide's end callback uses it instead of holding
// a module pointer, and tests the result for null.
CareerTransition* module() { return layerModule<CareerTransition>(); }

// One profession in display order (index 1 to 5): its id and its pictures.
struct Profession {
    // The id sent to the server differs from the display index: index 2 has id 4, and index 5 has
    // id 2.
    int id;
    const char* column;  // the column's portrait when selected
    const char* big;
    const char* title;
};
constexpr std::array<Profession, 5> kProfessions = {{
    {1, "2.0/begin/new00934.png", "2.0/begin/new00929.png", "img/img7088.pn"},
    {4, "2.0/begin/new00935.png", "2.0/begin/new00930.png", "img/img7089.pn"},
    {5, "2.0/begin/new00936.png", "2.0/begin/new00931.png", "2.0/begin/new00942.pn"},
    {3, "2.0/begin/new00937.png", "2.0/begin/new00932.png", "img/img7090.pn"},
    {2, "2.0/begin/new00938.png", "2.0/begin/new00933.png", "img/img7091.pn"},
}};
// The index must be from 1 to 5; there is no check here, so callers pass loop indices or entries
// of m_pHeroId.
const Profession& profession(int index) { return kProfessions[size_t(index - 1)]; }

// The unselected portraits of the five professions, side by side in display order.
constexpr const char* kStrip = "2.0/begin/new00941.png";
constexpr double kSliceWidth = 40, kSliceHeight = 222;
// The area of one portrait inside the strip, before screen scaling: index 1 starts at x 0, index 3
// at 40 * 2 = 80.
ZURect sliceOf(int index) { return {{SX(kSliceWidth * (index - 1)), 0}, {SX(kSliceWidth), SY(kSliceHeight)}}; }

constexpr const char* kBackground = "2.0/begin/new00944.pn";
constexpr const char* kFirstBig = "2.0/begin/new00931.png";
constexpr const char* kFirstTitle = "2.0/begin/new00942.png";
constexpr const char* kFirstColumns[4] = {"2.0/begin/new00935.pn", "2.0/begin/new00936.pn", "2.0/begin/new00937.pn",
                                          "2.0/begin/new00938.pn"};
// The columns stand 42 apart; the present profession's column, placed at 282, continues the same
// spacing to the left.
constexpr double kColumnsX[4] = {324, 366, 408, 450};
constexpr ZUPoint kSlideFrom{256, 42};
constexpr ZUPoint kSlideTo{-20, 42};
constexpr double kSlideSeconds = 0.6;
// Tags need to be unique just among siblings: 10 is the dimming inside the present column and also
// the text box on the window, and 12 is likewise the present label and the heading.
constexpr int kDimTag = 10;
constexpr int kPresentLabelTag = 12;
constexpr int kTextTag = 10;
constexpr int kBackgroundTag = 1;
constexpr int kExplainZ = 1112;

// Takes the position in layout units and scales it. The result is null when the picture can't be
// loaded, so callers test it before adding the child.
std::shared_ptr<ZUImage> imageAt(const std::string& path, ZUPoint at, int tag) {
    auto img = ZUImage::imageWithFile(path);
    if (!img) return nullptr;
    img->setTag(tag);
    img->setPosition(SX(at.x), SY(at.y));
    return img;
}

std::shared_ptr<ZUButton> column(const char* picture, double x, int tag) {
    auto b = pictureButton(picture, 44, 222, tag);
    b->setAnchorPoint({0.5, 0});
    b->setPosition(SX(x), SY(58));
    return b;
}

std::shared_ptr<ZUButton> atlasButton(const char* key, double x, int tag) {
    auto b = titledButton(key, 90, 28, tag);
    b->setAnchorPoint({0.5, 0});
    b->setPosition(SX(x), SY(4));
    return b;
}

// A picture when it resolves; nothing changes otherwise.
void setImage(const NodePtr& node, const std::string& picture) {
    auto img = ZUTypeCast::castNodeToImage(node);
    if (!img) return;
    if (const std::string p = RES(picture); !p.empty()) img->setImage(p);
}

// Draws a column as unselected. Both button states get the same slice; when the strip doesn't
// resolve, the column keeps the picture it has.
void showSlice(ZUButton& b, int index) {
    const std::string strip = RES(kStrip);
    if (strip.empty()) return;
    b.setBackgroundImage(strip, sliceOf(index));
    b.setSelectedImage(strip, sliceOf(index));
}

void showSelected(ZUButton& b, int index) {
    if (const std::string p = RES(profession(index).column); !p.empty()) b.setBackgroundImage(p);
}

}  // namespace

void CareerTransition::load() {
    LAYER_NAME_IN(USERINFO_CHG_PROFESSION, _MSG_USERINFO);
    // CareerTransition_openCareerTransitionWnd
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&CareerTransition::showCareerTransitionWnd>(),
                                       LuaData_USERINFO_SHOW_CHG_PRO_WND);
}

// Builds the window in code, without hero data. The tags given here are the ones that the binding
// and filling steps look up later, so a tag and its TagPath have to change together.
std::shared_ptr<ZUWindow> CareerTransition::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kCareerTransitionWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setAnchorPoint({0, 0});
    wnd->setPosition(0, 0);
    if (auto bg = imageAt(kBackground, {240, 160}, kBackgroundTag)) {
        bg->setAnchorPoint({0.5, 0.5});
        const ZUSize size = bg->getContentSize();
        // Stretches the background to the whole screen by scaling each axis; a 240 wide picture on
        // a 480 wide screen gets scale 2. The size test keeps a picture without a size from
        // causing a division by zero.
        if (size.width > 0 && size.height > 0) {
            bg->setScaleX(SCREEN_SIZE().width / size.width);
            bg->setScaleY(SCREEN_SIZE().height / size.height);
        } else {
            bg->setContentSize(SCREEN_SIZE());
        }
        wnd->addChild(bg, 0, kBackgroundTag);
    }
    if (auto big = imageAt(kFirstBig, {-30, 42}, kBigPortraitTag)) wnd->addChild(big, 0, kBigPortraitTag);
    if (auto title = imageAt(kFirstTitle, {15, 70}, kTitleTag)) wnd->addChild(title, 0, kTitleTag);
    // Tags 3 to 6 in a row, so that tag minus kFirstColumnTag gives the position in m_pHeroId.
    for (int k = 0; k < 4; ++k) wnd->addChild(column(kFirstColumns[k], kColumnsX[k], kFirstColumnTag + k), 0);
    wnd->addChild(atlasButton("str3524", 320, kConfirmTag), 0);
    auto text = ZUTextBox::boxWithWidthHeight(SX(250), SY(50));
    text->setPosition(SX(15), 0);
    text->setText(" ");
    wnd->addChild(text, 0, kTextTag);
    wnd->addChild(atlasButton("str3526", 160, kExplainTag), 0);
    wnd->addChild(column(kFirstColumns[0], 282, kPresentTag), 0);
    auto heading = newLabel("", 15);
    heading->setColor(getColorWhite());
    heading->setAnchorPoint({0.5, 0.5});
    heading->setPosition(SX(240), SY(302));
    wnd->addChild(heading, 0, kHeadingTag);
    return wnd;
}

void CareerTransition::showCareerTransitionWnd() {
    // When open() reports false nothing is bound or filled, so a window already standing keeps its
    // current choice.
    if (!m_screen.open<&CareerTransition::initControl, &CareerTransition::releaseControl>()) return;
    m_screen.bind<&CareerTransition::onEnsureClick>(kConfirm);
    m_screen.bind<&CareerTransition::onExplainClick>(kExplain);
    setLabel(m_screen.at<ZULabel>(kHeading), L("str3528"), getColorYellow());
    setDataToWnd();
}

// Splits the five display indices into the hero's own and the four others, then preselects the
// first of the others. It relies on m_pHeroId being empty at the start, because an unknown
// profession id leaves the list as it is.
void CareerTransition::setDataToWnd() {
    const Hero* hero = Hero::getSingleton();
    const int id = hero ? hero->getProfessionID() : 0;
    // Stays 1 when no id matches, so the present column still gets a slice to show.
    int present = 1;
    for (int index = 1; index <= 5; ++index)
        if (profession(index).id == id) {
            present = index;
            // For id 3 the match is display index 4, and the list becomes 1, 2, 3, 5 in display
            // order.
            m_pHeroId.clear();
            for (int other = 1; other <= 5; ++other)
                if (other != index) m_pHeroId.push_back(other);
        }
    if (auto presentColumn = m_screen.at<ZUButton>(kPresent)) {
        showSlice(*presentColumn, present);
        const ZUSize size = presentColumn->getContentSize();
        auto dim = ZUNode::node();
        // Two units shorter than the column and centred on it, which leaves one unit free at the
        // top and at the bottom.
        dim->setContentSize({size.width, size.height - 2});
        dim->setBackgroundColor(getColorBlackTransparent());
        dim->setAnchorPoint({0.5, 0.5});
        dim->setPosition(size.width / 2, size.height / 2);
        presentColumn->addChild(dim, 1, kDimTag);
        auto label = newLabel(L("str5026"), 15);
        label->setColor(getColorGreen());
        label->setAnchorPoint({0.5, 0.5});
        label->setPosition(SX(22), SY(100));
        // Drawn at order 2, above the dimming at order 1, so the label itself is not darkened.
        presentColumn->addChild(label, 2, kPresentLabelTag);
    }
    if (m_pHeroId.size() != 4) return;  // a profession outside 1 to 5: nothing to choose
    // Makes confirm usable without a tap: for a hero with id 1 this is index 2, and confirming
    // sends id 4.
    m_professionTag = m_pHeroId[0];
    for (int k = 0; k < 4; ++k) m_screen.bind<&CareerTransition::onHeroImageClick>(TagPath{kFirstColumnTag + k});
    showColumns(kFirstColumnTag);
    setImage(m_screen.at(kTitle), profession(*m_professionTag).title);
    setImage(m_screen.at(kBigPortrait), profession(*m_professionTag).big);
}

// Redraws the four columns together, so the one selected before falls back to its slice without
// being remembered.
void CareerTransition::showColumns(int selectedTag) {
    for (int k = 0; k < 4 && k < int(m_pHeroId.size()); ++k)
        if (auto b = m_screen.at<ZUButton>(TagPath{kFirstColumnTag + k})) {
            if (kFirstColumnTag + k == selectedTag)
                showSelected(*b, m_pHeroId[size_t(k)]);
            else
                showSlice(*b, m_pHeroId[size_t(k)]);
        }
}

// Selects the tapped column. The title changes at once, while the big portrait gets its new
// picture but stays hidden until a sliding copy of it has arrived.
void CareerTransition::onHeroImageClick(int tag) {
    const int k = tag - kFirstColumnTag;
    auto wnd = m_screen.window();
    // Turns away a tag outside the columns and a tap after the list was cleared; tag 5 gives k =
    // 2, the third entry of m_pHeroId.
    if (!wnd || k < 0 || k >= int(m_pHeroId.size())) return;
    m_professionTag = m_pHeroId[size_t(k)];
    const Profession& chosen = profession(*m_professionTag);
    setImage(m_screen.at(kTitle), chosen.title);
    NodePtr big = m_screen.at(kBigPortrait);
    setImage(big, chosen.big);
    if (big) big->setIsVisible(false);
    // A slide still under way is taken off first, so quick taps never stack several slides under
    // the same tag.
    wnd->removeChildByTag(kSlideTag);
    if (auto copy = ZUImage::imageWithFile(chosen.big)) {
        auto slide = ActionNode::newActionNode();
        slide->setPosition(SX(kSlideFrom.x), SY(kSlideFrom.y));
        slide->addChild(copy, 0);
        // Only the slide still on the window ends it (one replaced meanwhile is not its own).
        std::weak_ptr<ZUNode> self = slide;
        // The callback holds the slide weakly, since a shared pointer stored inside the slide
        // would keep it alive through itself.
        slide->luaSetSelectorOnMoveEnd([self] {
            auto* m = module();
            auto wnd = m ? m->m_screen.window() : nullptr;
            if (wnd && self.lock() == find(wnd, kSlideTag)) m->actionMoveEnd();
        });
        // The slide has to hang on the window under kSlideTag, because the end callback compares
        // itself with the child found there.
        wnd->addChild(slide, 1, kSlideTag);
        slide->moveTo({SX(kSlideTo.x), SY(kSlideTo.y)}, kSlideSeconds);
    }
    showColumns(tag);
}

// Ends a slide: the portrait underneath becomes visible before its moving copy is removed.
void CareerTransition::actionMoveEnd() {
    if (NodePtr big = m_screen.at(kBigPortrait)) big->setIsVisible(true);
    if (auto wnd = m_screen.window()) wnd->removeChildByTag(kSlideTag);
}

// Puts the explanation over the window, above the portraits and the slide. It has no close button
// and closes on a tap outside it.
void CareerTransition::onExplainClick() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto tip = FrameWindow::frameWnd();
    tip->setContentSize({SX(300), SY(160)});
    tip->setAnchorPoint({0.5, 0.5});
    tip->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    tip->setCloseBtnVisible(false);
    tip->setOutSpaceClickClose(true);
    auto text = ZUTextBox::boxWithWidthHeight(SX(260), SY(120));
    text->setAnchorPoint({0.5, 0.5});
    // Half of 300 by 160, the middle of the pop-up, matching the centred anchor.
    text->setPosition(SX(150), SY(80));
    text->setParserDelegate(TextParser::getSingleton());
    text->setText(L("str3525"));
    tip->addChild(text, 0, 1);
    wnd->addChild(tip, kExplainZ, kExplainWndTag);
}

// Sends the id belonging to the selected index. Without a selection, as for a profession outside
// the table, nothing is sent. The window is not closed here.
void CareerTransition::onEnsureClick() {
    if (!m_professionTag) return;
    Request(_MSG_USERINFO, USERINFO_CHG_PROFESSION).u8(0).u32(static_cast<uint32_t>(profession(*m_professionTag).id)).send();
}

// Forgets the list and the choice. If the old four entries stayed, a later opening with an unknown
// profession would offer them again.
void CareerTransition::wndClose() {
    m_pHeroId.clear();
    m_professionTag.reset();
}
