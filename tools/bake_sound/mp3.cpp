#include "mp3.h"

#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>

namespace bake_sound {
namespace {

using Bytes = std::vector<unsigned char>;

// An encoder takes the world beyond both ends for silence and smears that edge, which in a loop is a click. So a loop
// is encoded with this many frames of its other end on each side, and the header tells the decoder to drop them.
constexpr size_t kOverlap = 1152;

// Places in the header frame of a stereo file.
constexpr size_t kFramesToDropAt = 177;  // Twelve bits for the start, twelve for the end.
constexpr size_t kChecksumAt = 190;

Bytes encode(const Samples& samples) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), 2);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");

  std::vector<double> left;
  std::vector<double> right;
  for (const Frame& frame : samples) {
    left.push_back(frame.left);
    right.push_back(frame.right);
  }
  const int frames = static_cast<int>(samples.size());
  const int room = 2 * frames + 16384;
  Bytes bytes(room);
  const int body = lame_encode_buffer_ieee_double(lame.get(), left.data(), right.data(), frames, bytes.data(), room);
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), &bytes[body], room - body);
  if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
  bytes.resize(body + tail);
  lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
  return bytes;
}

Samples withOverlap(const Samples& loop) {
  Samples samples(loop.size() + 2 * kOverlap);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = loop[(i + loop.size() - kOverlap) % loop.size()];
  return samples;
}

uint16_t crc16(std::span<const unsigned char> bytes) {
  uint16_t crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc % 2 == 1 ? 0xA001 : 0);
  }
  return crc;
}

void writeBigEndian(std::span<unsigned char> field, size_t value) {
  for (size_t i = 0; i < field.size(); ++i) field[field.size() - 1 - i] = static_cast<unsigned char>(value >> (8 * i));
}

void dropOverlap(std::span<unsigned char> mp3) {
  const auto field = mp3.subspan(kFramesToDropAt, 3);
  const size_t dropped = field[0] << 16 | field[1] << 8 | field[2];
  writeBigEndian(field, dropped + (kOverlap << 12) + kOverlap);
  writeBigEndian(mp3.subspan(kChecksumAt, 2), crc16(mp3.first(kChecksumAt)));
}

}  // namespace

void writeMp3(const Samples& samples, bool loops, const std::filesystem::path& file) {
  Bytes mp3 = encode(loops ? withOverlap(samples) : samples);
  if (loops) dropOverlap(mp3);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(mp3.data()), std::ssize(mp3));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake_sound
