// The beginner guide's mask engine (module "BeginnerGuide"). A guide leads a new player through a
// feature by dimming the screen and leaving a hole, with an arrow, over the control to press next.
// The engine never advances by itself: feature screens show the step that belongs to the window
// they open and end the type (step -1) when the guided work is done; ending reports to the server.
//
// Two host masks (GuideMaskNode) carry the holes: the main-interface mask, child 5924 of the main
// interface node at z 2, one hole per type, for steps on the main screen's own buttons; and the
// scene mask, child 5919 of the scene's UI node at z Max_Int, one hole, for every other step.
//
// A type is loaded only by initStep (the host may call it by name, the type in LuaReCall nID) and
// by the restart, which loads again what is loaded. The guide-begin and guide-close readers are
// kept but subscribed to nothing: the pointer-guide engine reads the guide-begin sub-message. So
// unless the host loads a type, every entry point takes its "no type loaded" path. The free
// functions of the public entry points are declared in layer/guide/guide.h.
//
// Host entries registered at load: initStep, the builders copyGuide, overTask, overMainTask and
// autoCopyGuide (type in LuaReCall nID; each fills a type already being loaded), and the forms of
// the entry points without arguments, which take their inputs from the host's GuideManagement and
// answer through its setRestartFlagForLua: showGuideStep, isGuideCanStart, setRestartGuideFlag,
// setGuideRestartFlag, getRestartGuideFlag, getGuideRestartFlag.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/guide/beginner_steps.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSceneGuideMaskTag = 5919;
inline constexpr int kMainGuideMaskTag = 5924;
inline constexpr int kMainGuideMaskZ = 2;
inline constexpr int kAssistantWindowTag = 5201;  // steps into it mark their target
inline constexpr int kAssistantMarkGroup = 1102;
inline constexpr int kAssistantMarkIndex = 1143;

namespace beginner_guide {

// A dialog page that came with a guide's start. The guide dialog is switched off, so these are kept
// and dropped with their type but never shown.
struct GuideDialog {
    uint16_t id = 0;
    uint8_t showFlag = 0;
    uint8_t pos = 0;  // 0 bottom, else top
    std::string guideWord;
    std::string controlText;
    std::string featuresText;
    bool operator==(const GuideDialog&) const = default;
};

}  // namespace beginner_guide

class BeginnerGuide : public Module {
public:
    void load() override;
    static BeginnerGuide* get();

    // Loads the type: an empty step list, filled by its builder (a number with no row stays
    // empty), then its first step (1, else 2, dialog step 1) unless a function-unlock tip is pending
    // or there is no main interface. A loaded type is built again from scratch.
    void initStep(int64_t type);
    // Fills a loaded type's list with the named builder's steps; nothing for a type not loaded.
    void runBuilder(const std::string& builder, int64_t type);

    void showGuideStep(int64_t type, int step, int dialogStep);
    bool isGuideCanStart(int64_t type) const { return m_stepInfo.count(type) != 0; }
    void setRestartGuideFlag(int64_t type, bool flag);
    std::optional<bool> getRestartGuideFlag(int64_t type) const;
    void restartAllBeginnerGuide();
    void pauseAllGuide();
    void endGuideWnd();
    void clearDataWhileExitGame();

    // The readers of the guide-begin and guide-close bodies (subscribed to nothing). Begin: a
    // 32-bit type (0: the last started type) and dialog lists (16-bit count, then per dialog a
    // 16-bit id, bytes showFlag and pos, strings guideWord, controlText, featuresText) up to the
    // end of the body; then it loads the type unless loaded already, a start of 1006, 1007 or 1008
    // first ending the other two. Close: a 32-bit type, ended as step -1.
    void guideBeginData(ZUDataTransStream& s);
    void endGuideData(ZUDataTransStream& s);

    // ---- state, for tests
    const std::map<int64_t, beginner_guide::StepList>& stepInfo() const { return m_stepInfo; }
    const std::vector<beginner_guide::GuideDialog>* dialogs(int64_t type) const;
    const std::vector<ZUPoint>& inmainData() const { return m_inmainData; }
    bool paused() const { return m_paused; }

private:
    struct Hole;
    std::optional<Hole> locate(const beginner_guide::GuideStep& step) const;
    void placeOnMain(int64_t type, const Hole& hole);
    void placeOnScene(int64_t type, const Hole& hole);
    void endType(int64_t type);
    void showFirstStep(int64_t type);
    bool recorded(ZUPoint origin) const;

    std::map<int64_t, beginner_guide::StepList> m_stepInfo;
    std::map<int64_t, std::vector<beginner_guide::GuideDialog>> m_dailogs;
    std::vector<ZUPoint> m_inmainData;  // origins of the main-interface holes shown
    bool m_paused = false;              // set by pauseAllGuide; nothing reads it
    int64_t m_typeTmp = 0;              // the last type the begin reader started
};
