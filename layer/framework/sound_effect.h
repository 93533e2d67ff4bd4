// Sounds the server asks for (module `SoundEffect`): putting equipment on or taking it off.
// _MSG_SOUNDEFFECT comes from the server only; the layer sends no request of this type.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>

// Sub-actions of _MSG_SOUNDEFFECT; the message has no further fields.
inline constexpr uint32_t MSG_SOUND_EQUIP_UP = 0;
inline constexpr uint32_t MSG_SOUND_EQUIP_DOWN = 1;

class SoundEffect : public Module {
public:
    void load() override;
    // The handler of _MSG_SOUNDEFFECT.
    static void recvSoundInfo();
};
