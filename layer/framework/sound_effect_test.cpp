/*
 * Sends bodies of _MSG_SOUNDEFFECT through the loaded module and compares the effects played.
 * Known, unknown and cut sub-actions run in one table, and each reply must also hide the wait
 * indicator.
 */
#include "layer/framework/sound_effect.h"

#include "host/game/sound.h"
#include "layer/framework/commands.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

class SoundEffectTest : public LayerTest {
protected:
    SoundEffectTest() { loadModules({"global000", "Commands", "SoundEffect"}); }
};

TEST_F(SoundEffectTest, TheServerPicksTheEquipmentCue) {
    struct Case {
        BodyBuilder body;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {BodyBuilder().u16(MSG_SOUND_EQUIP_UP), {"wearEquipment.mp3"}},
        {BodyBuilder().u16(MSG_SOUND_EQUIP_DOWN), {"offEquipment.mp3"}},
        {BodyBuilder().u16(2), {}},
        {BodyBuilder().u16(0xFFFF), {}},
        {BodyBuilder(), {}},        // no sub-action at all: no cue
        {BodyBuilder().u8(0), {}},  // half a sub-action
    };
    // effectsPlayed grows across the cases, so each case compares just the entries added after
    // this count.
    size_t before = 0;
    for (const Case& c : cases) {
        // Shown again for each case, or an indicator hidden by an earlier reply would satisfy the
        // check.
        host.indicator().shown = true;
        reply(_MSG_SOUNDEFFECT, c.body);
        const std::vector<std::string> played(effectsPlayed().begin() + static_cast<long>(before), effectsPlayed().end());
        EXPECT_EQ(played, c.played) << "case " << (&c - cases);
        EXPECT_FALSE(indicatorShown());
        before = effectsPlayed().size();
    }
}

}  // namespace
