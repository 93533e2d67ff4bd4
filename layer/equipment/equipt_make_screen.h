// The making window (module `EquiptMakeScreen`, window 8007): one formula, its product on the left
// and up to six materials on the right with the count owned beside the count needed, and the make
// buttons at its foot. The host opens it for a formula type (open_EquiptMakeScreen, the type in
// LuaReCall getuID); the heavenly-treasure board (14070) and the treasure-making board (7021) open
// it for a slot (open_EquiptMakeScreenEx), and on that road the make buttons hand the make back to
// the board and close the window. A material's press leads to where it comes from.
//
// The module defines _MSG_MATERIALMADE's equipment sub-actions (equip_make.h). Requests:
//   _MSG_MATERIALMADE MADE_EQUIP_SCRIPT  u32 formula, u8 0             the make
//                                        u32 formula, u8 1, u8 0       one key, everything at hand
//                                        u32 formula, u8 0, u8 1       one key, something short
//   _MSG_INSTANCE ACTION_COPYLAYER_INFO_BY_ID  u32 stage id            a material's stage cell
// No reply is read here: the one handler of _MSG_MATERIALMADE (the wing module's) closes the window
// on EQUIPMADE_MODE_SUCCESS; the instance controller reads the stage cell. The window redraws only
// through refreshProcessEquipt.
//
// A formula becomes the window's (the one the buttons make and a refresh draws again) only once it
// is drawn: a formula the tables do not have, one without a product, or one with a material
// without an item record leaves the window as it was.
//
// Tag paths from the UI root:
//   8007-800701        the product frame: 1 the product's icon button, 2 its name, 3 its text box
//   8007-800702        the material frame: 100 the title, 101 the separator, then cell k (1 to 6)
//                      holding the icon button k (its child 2 a making book's digit), the name 11
//                      and the count 12 ("owned/needed")
//   8007-800703        the make button; 8007-800704 the one-key button (gem formulas);
//   8007-800755        the one-key button of the treasure road
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The stage-cell request of _MSG_INSTANCE (the instance controller reads its reply).
inline constexpr uint32_t ACTION_COPYLAYER_INFO_BY_ID = 14;

// Item-type families the window tests (both ends included).
inline constexpr uint32_t ITEMID_GEM_BEGIN = 3900000000u;
inline constexpr uint32_t ITEMID_GEM_END = 3900999999u;
inline constexpr uint32_t ITEMID_REEL_BEGIN = 3101000000u;
inline constexpr uint32_t ITEMID_REEL_END = 3101999999u;
inline constexpr uint32_t ITEMID_TREAUSREEL_BEGIN = 3903002001u;
inline constexpr uint32_t ITEMID_TREAUSREEL_END = 3903002999u;
inline constexpr uint32_t ITEMID_TIANBAO_ICE = 3905001001u;
inline constexpr uint32_t ITEMID_TIANBAO_SOILBALL = 3905001002u;

namespace equipmake {
inline constexpr int kWindowTag = 8007;
inline constexpr int kHeavenlyBoardTag = 14070;
inline constexpr int kLeftFrameTag = 800701;
inline constexpr int kRightFrameTag = 800702;
inline constexpr int kMakeButtonTag = 800703;
inline constexpr int kOneKeyButtonTag = 800704;
inline constexpr int kTreasureOneKeyButtonTag = 800755;
// In the product frame.
inline constexpr int kProductIconTag = 1;
inline constexpr int kProductNameTag = 2;
inline constexpr int kProductTextTag = 3;
inline constexpr int kProductBackTag = 4;
// In the material frame and its cells.
inline constexpr int kMaterialTitleTag = 100;
inline constexpr int kMaterialSeparatorTag = 101;
inline constexpr int kReelDigitTag = 2;  // on a cell's icon button
inline constexpr int kMaterialNameTag = 11;
inline constexpr int kMaterialCountTag = 12;
inline constexpr int kMaxMaterials = 6;
inline constexpr TagPath kLeftFrame{"800701"};
inline constexpr TagPath kRightFrame{"800702"};
}  // namespace equipmake

class EquiptMakeScreen : public Module {
public:
    static EquiptMakeScreen* get();
    void load() override;

    // ---- entries
    void open_EquiptMakeScreen();
    void open_EquiptMakeScreenEx(uint32_t idFormulaType, int ucLayer, uint32_t icon, bool isTianbao);
    void refreshProcessEquipt();
    void sendQueryMaterialMsg(std::optional<uint32_t> idPath);

    // ---- drawing
    void processEquiptInfo(std::optional<uint32_t> idFormulaType, int ucLayer, uint32_t icon, bool isTianbao);
    void showLeftContent();
    void showRightContent();

    // ---- presses
    void makeButtonAction();
    void makeVipButtonAction();
    void makeonekeyButtonAction();
    void menuItemButtonAction(int tag);

    void removeAllData();

    // ---- state (all of it reset when the window closes)
    struct MadeItem {
        std::string szName;
        uint32_t icon = 0;
        std::optional<std::string> szDesc;
    };
    struct Material {
        uint32_t idMaterialType = 0;
        std::string name;
        uint32_t icon = 0;
        uint32_t needNum = 0;
        uint32_t idPath = 0;
        uint32_t totalNum = 0;  // owned
    };
    Screen m_screen{equipmake::kWindowTag};
    std::optional<uint32_t> m_idFormulaType;
    int m_ucLayer = 0;
    uint32_t m_nIcon = 0;
    bool m_isTianbao = false;
    bool m_bTreasureFlag = false;
    std::optional<bool> m_bMadeAble;
    MadeItem m_madeItemDetail;
    std::vector<Material> m_requestItemList;
    // The missing-material memo: (type, pieces missing); absent until a material is pressed.
    std::optional<std::pair<uint32_t, uint32_t>> m_needMaterial;

private:
    std::shared_ptr<ZUWindow> buildWindow();
    void addButton(int tag, const char* titleImage, bool grey, ClickHandler handler);
    // MADE_EQUIP_SCRIPT with the formula and the bytes of the form: {0} the make, {1, 0} one key
    // with everything at hand, {0, 1} one key with something short.
    void sendMake(std::initializer_list<uint8_t> form);
};

// The count of an item type the player owns: every bag entry of exactly that type, worn or not,
// counts its amount when it piles and 1 when it does not.
uint32_t ownedCountOf(uint32_t itemType);
