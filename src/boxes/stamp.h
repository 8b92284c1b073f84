#pragma once

#include "engine/node.h"

namespace wobble {

// The picture comes down on its place like a rubber stamp.
inline void stampDown(engine::Node& stamp) {
  stamp.setScale(4);
  stamp.runAction(engine::scaleTo(0.3, 1));
}

}  // namespace wobble
