/*
 * Plays a sound effect for a server message. load registers recvSoundInfo for _MSG_SOUNDEFFECT,
 * and the handler looks the message's sub-action up in a fixed table of cues.
 */
#include "layer/framework/sound_effect.h"

#include "host/game/sound.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"

#include <array>

LAYER_MODULE(SoundEffect);

namespace {
struct SoundCue {
    uint32_t subAction;
    const char* effect;
};
constexpr std::array<SoundCue, 2> kSoundCues{{
    {MSG_SOUND_EQUIP_UP, "wearEquipment.mp3"},
    {MSG_SOUND_EQUIP_DOWN, "offEquipment.mp3"},
}};
}  // namespace

void SoundEffect::load() {
    LAYER_NAME_IN(MSG_SOUND_EQUIP_UP, _MSG_SOUNDEFFECT);
    LAYER_NAME_IN(MSG_SOUND_EQUIP_DOWN, _MSG_SOUNDEFFECT);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton()) centre->luaRegistCommand(&recvSoundInfo, _MSG_SOUNDEFFECT);
}

void SoundEffect::recvSoundInfo() {
    // Comes before the early returns, so the wait indicator goes away even when the message is
    // missing or short.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    // Sub-action 0 is a real cue, so the stream's own flag, not the value read, tells a cut body.
    if (s->isShort()) return;  // no sub-action: no cue
    bool cued = false;
    for (const SoundCue& cue : kSoundCues)
        if (cue.subAction == sub) {
            playEffectMusic(cue.effect);
            cued = true;
        }
    if (!cued) subActionNotHandled();
}
