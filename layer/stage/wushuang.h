// The official-seal and unparalleled-token panels (modules `wushuang1` and `wushuang`); their
// builders are declared in stage.h.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The part of a progress bar that is filled: have / need, at most 1; with need 0 full when
// something is held, else empty.
double progressFraction(int64_t have, int64_t need);
// A bar: the back picture (at the design size when one is given) holding the fill 1 cut from its
// left edge to the fraction (0 to 1) of the back's width, at its full height; null when a
// picture is missing.
std::shared_ptr<ZUImage> newFillBar(const std::string& back, const std::string& fill, std::optional<ZUSize> size,
                                    double fraction);
// A progress bar (back "2.0/battle/new00957.pn", fill 1 "2.0/battle/new00956.pn" cut to the
// fraction); nothing when a picture is missing.
void addProgressBar(ZUNode& frame, int tag, double y, double fraction);
// The text heading an attribute line of the seal.
std::string wushuang1_getgenre(std::optional<int32_t> kind);
// The panels' requests: raise the seal, claim the daily salary, claim the token award.
void wushuang1_uplev();
void wushuang1_getward();
void wushuang_getward();

// The two layout modules (their builders are wushuang::initControl and wushuang1::initControl).
class WushuangPanel : public Module {
public:
    void load() override {}
};
