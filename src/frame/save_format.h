#pragma once

// The player record as the text of a save file.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/player_record.h"

namespace wobble {

// What could be made of a save file.
struct DecodedSave {
  PlayerRecord record;     // Complete and valid, whatever the file held.
  bool isDamaged = false;  // Something in the file had to be thrown away.
};

// A record that lacks its energy times gets `now`.
DecodedSave decodeSave(std::string_view text, int64_t now);

// The access token is left out; keys of the `original` file that the game does not know are carried over.
std::string encodeSave(const PlayerRecord& record, std::string_view original = {});

// Blanks every access token in a save file, also in one that is cut short or garbled.
std::string withoutAccessToken(std::string_view text);

}  // namespace wobble
