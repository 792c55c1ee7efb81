#pragma once

#include "model/settings/SettingsChoice.h"

#include <array>

namespace qm {

// Where the sound of video shown on a screen goes: it stays on the computer's own
// outputs, or it follows the picture to that screen's wireless receiver. A settings
// choice, so an unknown stored text reads as ThisMac.
enum class SoundRouting {
    ThisMac,
    Screen,
};

constexpr auto rawTexts(std::type_identity<SoundRouting>)
{
    return std::to_array<RawText<SoundRouting>>({
            {SoundRouting::ThisMac, u"this-mac"},
            {SoundRouting::Screen, u"screen"},
    });
}

constexpr SettingsFallback<SoundRouting> settingsFallback(std::type_identity<SoundRouting>)
{
    return {SoundRouting::ThisMac};
}

} // namespace qm
