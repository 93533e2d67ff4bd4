// The mount information page (module `Mounts1`, page 0 of window 11011) and the mount's attribute
// record, the reply that opens the mount window.
//
// Replies (through recWinsInfo, the stream after the 16-bit sub-action):
//   EQUIPMADE_HORSE_ATTR_INFO 126   stWeaponsBaseAttr: stored, then the window opens (unless it is
//                                   open: then nothing is redrawn) and the mount guide moves on
//   EQUIPMADE_HORSE_INFO 112        nothing read
// A cut record is dropped whole: nothing is stored and no window opens.
//
// Tag paths below page node 0 (content 1): 1-2-4 the mount panel (mount_panel.h; 1 the step-name
// image, 2 the power caption, 23 the help button), 1-3 the right half: 5 heading "str30230", 21 the
// mount attributes (list box, two to a row), 6 separator, 7 heading "str30231", 22 the attributes
// the mount gives the partners, 24 the notice "strke000083". A row is 210 x 18 with labels 2
// (left) and 3 (right).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct stMountAttr {
    uint32_t nAttrType = 0;
    int32_t nAttrData = 0;
    static stMountAttr initWithStream(ZUDataTransStream& s);
};

// The attribute reply.
struct stWeaponsBaseAttr {
    uint32_t idItem = 0;
    uint32_t dwTime = 0;  // remaining validity time; kept, not shown
    uint32_t nForce = 0;
    uint32_t nHorseLev = 0;
    std::vector<stMountAttr> attr;
    std::vector<stMountAttr> eudemonattr;
    // Nothing when the body is cut.
    static std::optional<stWeaponsBaseAttr> read(ZUDataTransStream& s);
};

struct stWeaponsUpgrade;  // advance_page.h

// Reads a count-prefixed (16-bit) list of attribute pairs; false when it is cut.
bool readMountAttrs(ZUDataTransStream& s, std::vector<stMountAttr>& out);

// A name with its spaces removed and, when it is two characters at most (6 bytes), the full-width
// space "strke000086" put in its middle, never inside a character.
std::string makeNameEven(const std::string& name);

class MountInfoPage : public Module {
public:
    void load() override;

    void recvMsg(ZUDataTransStream& dt, uint32_t action);
    NodePtr initControl();
    void init();
    void releaseControl();
    void showFightNum();
    void showMountStepLev();
    void showHorse();
    void onClickHelpBtn();
    int64_t getMountAllLev() const { return m_baseAttrInfo ? m_baseAttrInfo->nHorseLev : 0; }
    int64_t getFighterNum() const { return m_baseAttrInfo ? m_baseAttrInfo->nForce : 0; }
    void resetValue(const stWeaponsUpgrade& info);
    void resetForceValue(uint32_t nForce);

    std::optional<stWeaponsBaseAttr> m_baseAttrInfo;
    bool isNeedLoop = true;

private:
    NodePtr page() const;
    void fillAttrList(const std::vector<stMountAttr>& attrs, int listTag);
};
