// The host's animation factory: effect animations of the plist packs, by group and index, and the
// stand-in's play clock.
//
// Playing: an animation node that reports its end (it has a complete handler, or removes itself
// when complete) plays once, for its length, on the scheduler clock, counted from the last time it
// was asked to report; then it completes (complete handler, then the removal), once. One that
// reports nothing loops, as figures and halos do. An animation released before its end never
// completes. Tests and scenarios set lengths per animation name ("lookface/1011", "1062.plist");
// every other animation plays kDefaultPlaySeconds.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>

class ZUAnimationFactory {
public:
    static constexpr double kDefaultPlaySeconds = 1.0;

    static ZUAnimationFactory* getSingleton();
    // A new animation node on every call, or null when the pack has no "ani/<group>.plist".
    std::shared_ptr<ZUAnimationNode> generateAnimationFormPlist(int group, int index);

    // ---- stand-in side: how long an animation of that name plays on the current host
    void setPlaySeconds(const std::string& animation, double seconds);
    double getPlaySeconds(const std::string& animation) const;
    // True while the node's play towards its completion runs.
    static bool isPlaying(const ZUAnimationNode& node);
};
