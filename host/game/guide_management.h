// The host's guide manager (GuideManagement): when the host itself drives a beginner guide it
// calls the layer's guide entries by name without arguments; they read the guide type, step,
// dialog step and restart flag from here and hand their answer back through setRestartFlagForLua.
// Each value is a field with a setter, so tests and scenarios play the host's part.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class GuideManagement {
public:
    // Null without a host.
    static GuideManagement* getSingleton();

    int64_t getGuideTypeForLua() const { return m_type; }
    void setGuideTypeForLua(int64_t type) { m_type = type; }
    int getGuideStepForLua() const { return m_step; }
    void setGuideStepForLua(int step) { m_step = step; }
    int getDailogStepForLua() const { return m_dialogStep; }
    void setDailogStepForLua(int step) { m_dialogStep = step; }
    bool getRestartFlagForLua() const { return m_restartFlag; }

    // The layer's answer: a flag, or nothing (an absent value).
    void setRestartFlagForLua(std::optional<bool> flag) { m_answers.push_back(flag); }

    // ---- stand-in side
    // The flag the host hands over (what getRestartFlagForLua gives).
    void setRestartFlagOfHost(bool flag) { m_restartFlag = flag; }
    // Every answer the layer gave, oldest first.
    const std::vector<std::optional<bool>>& answers() const { return m_answers; }

private:
    int64_t m_type = 0;
    int m_step = 0;
    int m_dialogStep = 0;
    bool m_restartFlag = false;
    std::vector<std::optional<bool>> m_answers;
};
