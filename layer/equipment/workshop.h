// What the workshop window's files share: its tags and paths, the interface of its four pages,
// and the quality, icon and rich-text helpers of its displays.
//
// Window 7022 (module Equipmentstrengthen, equipmentstrengthen.h):
//   7022-1                 page control, pages 0 strengthen, 1 gems, 2 marks, 3 stars
//   7022-1-<page>-1        a page's content: 2 the left node with 2-17 the role list box (one
//                          role panel a page) and 2-18 its page hint, 3 the right node
//   7022-10002, 7022-10003 the role list's arrows
//   7022-110-112           the money label (115 the coin)
//   7022-120, 7022-120-121 the suit box and button, shown on page 3 only
//   7022-1311              the dim layer behind the suit window 9204
// A role panel (module Equipmentstrengthen2): tag = its page; slot n (1 to 6) has its frame at
// 3 + n, and inside that frame the icon frame 9 + n, the name 15 + n, the level line 21 + n and
// the slot button (tagged with the item id once filled), so "0-4-<id>" is the first panel's
// slot 1 button.
#pragma once

#include "host/game/bag.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace workshop {

inline constexpr int kWindowTag = 7022;
inline constexpr int kPagesTag = 1;
inline constexpr int kLeftArrowTag = 10002;
inline constexpr int kRightArrowTag = 10003;
inline constexpr int kMoneyBoxTag = 110;
inline constexpr int kMoneyLabelTag = 112;
inline constexpr int kCoinTag = 115;
inline constexpr int kSuitBoxTag = 120;
inline constexpr int kSuitButtonTag = 121;
inline constexpr int kDimTag = 1311;
inline constexpr int kPageCount = 4;
inline constexpr int kStrengthenPage = 0, kGemPage = 1, kMarkPage = 2, kStarPage = 3;

// Paths below window 7022.
inline constexpr TagPath kLeftArrow{"10002"};
inline constexpr TagPath kRightArrow{"10003"};
inline constexpr TagPath kMoneyLabel{"110-112"};
inline constexpr TagPath kSuitBox{"120"};
inline constexpr TagPath kSuitButton{"120-121"};
inline constexpr TagPath kDim{"1311"};
// Below a role list box: the first panel's slot 1 frame (then the item id of its button).
inline constexpr TagPath kFirstSlotBelowBox{"0-4"};

// A page's content.
inline constexpr int kRootTag = 1;
inline constexpr int kLeftTag = 2;
inline constexpr int kRightTag = 3;
inline constexpr int kBoxTag = 17;
inline constexpr int kHintTag = 18;
inline constexpr TagPath kBoxBelowPage{"1-2-17"};
inline constexpr TagPath kBoxBelowRoot{"2-17"};
inline constexpr TagPath kRightBelowPage{"1-3"};
// The star page's two gain labels, below the page.
inline constexpr TagPath kStarGainLabels[] = {"1-3-19-100-111", "1-3-19-100-110"};

// The result animation on the UI root.
inline constexpr int kResultAnimationTag = 70221;
inline constexpr int kResultAnimationZ = 1100;

inline constexpr double kBoxW = 235, kBoxH = 210;

// The content every page shares: the root (tag 1, 480 x 320) holding the left node 2 with the
// role list box 17 (235 x 210) and its page hint 18, and the right node 3 (213 x 250).
struct PageFrame {
    std::shared_ptr<ZUDragNode> root, left, right;
    std::shared_ptr<ZUPageScrollBox> box;
};

// ---- a page of the window, as the frame drives it
class WorkshopPage {
public:
    virtual ~WorkshopPage() = default;
    // Builds the page's content (root tag 1) and publishes its nodes; null when it cannot.
    virtual NodePtr initControl() = 0;
    // Forgets the published nodes.
    virtual void releaseControl() = 0;
    // Binds the built page's buttons (after its role list is laid out).
    virtual void bindControls() {}
    // The role list box the page publishes (m_pPage); null before it is built.
    NodePtr getPage() const { return m_pPage.get(); }
    // What a choice of equipment draws on the page; null for an item the bag no longer holds.
    virtual void preview(const BagItem* item) = 0;
    // The role whose panel the list shows, after each choice.
    virtual void roleShown(uint32_t roleId) {}

    // What the page publishes while it exists: its role list box and its right node (the pointer
    // guides look below the latter).
    NodeRef<ZUNode> m_pPage;
    NodeRef<ZUNode> m_pDragNode;

protected:
    void publish(const PageFrame& frame) {
        m_pPage = NodePtr(frame.box);
        m_pDragNode = NodePtr(frame.right);
    }
    void forgetNodes() {
        m_pPage.reset();
        m_pDragNode.reset();
    }
};

// ---- the host's state the pages read; 0 or null without a hero or a bag
const BagItem* bagItem(std::optional<uint32_t> id);
int heroLevel();
int64_t heroMoney();

// ---- equipment and its quality

// An equipment type id: strictly between 99999999 and 700000000.
constexpr bool isEquipmentType(uint32_t idType) { return idType > 99999999u && idType < 700000000u; }
// Worn equipment: an equipment type in a slot 1 to 6.
inline bool isWornEquipment(const BagItem& item) {
    return isEquipmentType(item.getIdType()) && item.getPostion() >= 1 && item.getPostion() <= 6;
}
// The slot 1 to 6 of an equipment type id, by its hundred millions; 0 for another id.
constexpr int slotOfType(uint32_t idType) { return isEquipmentType(idType) ? static_cast<int>(idType / 100000000u) : 0; }
// The quality: the type id's last two digits.
constexpr int qualityOf(uint32_t idType) { return static_cast<int>(idType % 100); }
// The qualities the workshop serves.
constexpr bool isServedQuality(int q) { return q >= 5 && q <= 10; }
// The colour digit of rich text for qualities 4 to 10.
std::optional<int> colourDigit(int q);
// "*" and the colour digit; "" for a quality without one.
std::string colourMark(int q);
// The quality's word: "str621" and q - 3 for 4 to 9, "strke000080" for 10; "" otherwise.
std::string qualityWord(int q);
// The word of the one-key prompt: "str" and 8171 + q for 5 to 9, "strke000073" for 10.
std::string oneKeyWord(int q);
// The strengthen level ceiling of qualities 5 to 9 (a strengthen past it steps up a quality).
std::optional<int> levelCeiling(int q);

// ---- nodes

PageFrame newPageFrame();
// The two item boxes of the strengthen and star pages in their right node: 4 (image frame 11,
// labels 13 and 15) and 5 (12, 14, 16), the arrow 6 between them and the separators 7 and 8.
// The labels start with `labelText`.
void addItemBoxes(ZUNode& right, const std::string& labelText);

// The icon "item/<icon>.jpg" centred in `frame`, with the quality glow of quality q centred on
// it (the animation 1027 for 10, the host's quality frame of q - 5 below); replaces the frame's
// icon (tag 1). Nothing when the icon does not resolve.
void putIcon(ZUNode& frame, uint32_t icon, int q);
// Replaces the children of `holder` by a rich-text node of the marked-up text (tag 1).
void setRichText(ZUNode& holder, const std::string& markup, double designFontSize);
// The shown text of a rich-text holder: the text of its child 1.
std::string richText(const ZUNode& holder);
// A label at a point in design units.
std::shared_ptr<ZULabel> label(ZUNode& parent, int tag, const std::string& text, double designFontSize, double x,
                               double y, ZUPoint anchor = {0.5, 0});
// An image at a point in design units (left out when it does not resolve).
std::shared_ptr<ZUImage> image(ZUNode& parent, int tag, const std::string& path, double x, double y);
// A framed drag node of a size in design units.
std::shared_ptr<ZUDragNode> frame(ZUNode& parent, int tag, double w, double h, double x, double y, int frameType);
// Centres `child` in `parent`.
void centreIn(ZUNode& parent, const NodePtr& child, int z = 1, int tag = -1);
// The result animation (group = index = id) centred on the UI root in the overlay given (tag
// 70221, one over another while several play), removing itself when it ends.
void playResultAnimation(Overlay& slot, int id);

}  // namespace workshop
