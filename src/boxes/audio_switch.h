#pragma once

#include <memory>
#include <string>

#include "frame/ui_kit.h"

namespace wobble {

enum class Channel { Music, Sound };

// The pictures of a switch, and where its off mark lies from its middle.
struct SwitchLook {
  std::string face, icon, offMark;
  Vec2 markOffset;
};

// A button that turns the channel on and off and shows which it is. Music comes back on with the given track.
std::unique_ptr<MenuItem> createAudioSwitch(const Services& services, Channel channel, Track track,
                                            const SwitchLook& look);

}  // namespace wobble
