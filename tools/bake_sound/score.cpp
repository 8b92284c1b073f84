/*
 * Turns a text score into sounds with their parts and timed notes. The source is first cut into
 * statements, then one reader obeys them in order, the instruments file before the sounds file, so
 * that a statement can use what was declared above it. A part joins the latest sound and takes its
 * timing, chords and loop length from there. Errors thrown while a statement is obeyed are
 * rethrown with file and line in front.
 */
#include "score.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

namespace bake_sound {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using Chord = std::vector<int>;

// A note whose word ends in an apostrophe gets this strength; other notes get 1.
constexpr double kSoftStrength = 0.55;

// The transparent comparison lets `lookUp` search by string_view without building a string.
template <typename T>
using Table = std::map<std::string, T, std::less<>>;

const Table<Wave> kWaves = {{"full", Wave::kFull}, {"hollow", Wave::kHollow}, {"noise", Wave::kNoise}};
const Table<int> kNoteNames = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
                               {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
                               {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
// Pointers to members let `applySettings` serve layers, parts and sounds alike. A setting has to
// be a double to be listed.
const Table<double Layer::*> kLayerSettings = {
    {"ratio", &Layer::ratio},   {"gain", &Layer::gain},   {"pan", &Layer::pan},         {"delay", &Layer::delay},
    {"attack", &Layer::attack}, {"decay", &Layer::decay}, {"release", &Layer::release}, {"bright", &Layer::bright},
    {"dull", &Layer::dull},     {"bend", &Layer::bend},   {"glide", &Layer::glide},     {"wobble", &Layer::wobble},
    {"rate", &Layer::rate},     {"focus", &Layer::focus}};
const Table<double Part::*> kPartSettings = {
    {"gain", &Part::gain},   {"pan", &Part::pan},     {"reverb", &Part::reverb},      {"step", &Part::step},
    {"swing", &Part::swing}, {"strum", &Part::strum}, {"transpose", &Part::transpose}};
const Table<double Sound::*> kSoundSettings = {
    {"tempo", &Sound::tempo}, {"loudness", &Sound::loudness}, {"room", &Sound::room}, {"loop", &Sound::loopBars}};

// Throws on a name the table lacks, so a misspelt setting, wave, note or instrument stops the
// reading.
template <typename T>
const T& lookUp(const Table<T>& table, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) throw std::runtime_error(fmt::format("unknown word \"{}\"", name));
  return found->second;
}

// Applies the words of the form name=number and returns the others.
template <typename T>
Words applySettings(T& target, const Table<double T::*>& settings, std::span<const std::string> words) {
  Words others;
  for (const std::string& word : words) {
    if (const size_t equals = word.find('='); equals != std::string::npos) {
      // In "swing=0.2" the name ends at the equals sign and the rest is the number; text that does
      // not start with a number makes `stod` throw. A setting given twice keeps the last value.
      target.*lookUp(settings, word.substr(0, equals)) = std::stod(word.substr(equals + 1));
    } else {
      others.push_back(word);
    }
  }
  return others;
}

// "C4", or several joined as in "C4+E4+G4".
Chord readChord(const std::string& word) {
  Chord chord;
  std::istringstream in(word);
  for (std::string name; std::getline(in, name, '+');) {
    // The last character is the octave digit, and what precedes it is the note name, so "C#4"
    // looks up "C#".
    const int semitone = lookUp(kNoteNames, name.substr(0, name.size() - 1));
    // C4 gives 12 * (4 + 1) + 0 = 60, and A4 gives 60 + 9 = 69.
    chord.push_back(12 * (name.back() - '0' + 1) + semitone);
  }
  return chord;
}

// A line of a source file together with the indented lines under it.
struct Statement {
  // Where the statement begins; errors in its indented lines are reported here too.
  int line;
  Words words;
};

std::vector<Statement> readStatements(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Statement> statements;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::istringstream words(line);
    // An indented line continues the statement above it, unless there is none yet.
    bool begins = statements.empty() || !line.starts_with(' ');
    // Only a "#" standing alone starts a comment, so the sharp in "C#4" is kept. Only the first
    // word of a line can open a statement, so blank and comment lines open none.
    for (std::string word; words >> word && word != "#"; begins = false) {
      if (begins) statements.push_back({number, {}});
      statements.back().words.push_back(word);
    }
  }
  return statements;
}

// Turns statements into sounds, remembering the instruments, phrases and harmony declared so far.
class ScoreReader {
 public:
  void read(const fs::path& file) {
    for (const auto& [line, words] : readStatements(file)) {
      try {
        // `obey` gets the first two words unchecked, so they must exist.
        if (words.size() < 2) throw std::runtime_error("a statement needs a keyword and a name");
        obey(words[0], words[1], std::span(words).subspan(2));
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, error.what()));
      }
    }
  }

  const std::vector<Sound>& sounds() const { return sounds_; }

 private:
  void obey(const std::string& keyword, const std::string& name, std::span<const std::string> rest) {
    if (keyword == "instrument") {
      instruments_[name] = readInstrument(rest);
    } else if (keyword == "phrase") {
      // Expanded at once, so a phrase may be built from earlier ones and does not change if those
      // are declared anew.
      phrases_[name] = expand(rest);
    } else if (keyword == "sound") {
      sounds_.push_back({.name = name});
      // The words that are not settings are the chords, one for each bar; a "|" between them is
      // skipped.
      for (const std::string& word : expand(applySettings(sounds_.back(), kSoundSettings, rest))) {
        if (word != "|") harmony_[name].push_back(readChord(word));
      }
    } else if (keyword == "part" && !sounds_.empty()) {
      // The part copies the instrument, so declaring that name again later leaves this part alone.
      Part part{.instrument = lookUp(instruments_, name)};
      // The settings are applied while the argument is worked out, so step, swing and strum are in
      // place when `writeNotes` reads them.
      writeNotes(part, expand(applySettings(part, kPartSettings, rest)));
      sounds_.back().parts.push_back(std::move(part));
    } else {
      throw std::runtime_error(fmt::format("unexpected \"{}\"", keyword));
    }
  }

  static Instrument readInstrument(std::span<const std::string> words) {
    Instrument layers;
    for (const std::string& word : words) {
      // `applySettings` hands back a word without an equals sign, which then opens a new layer. So
      // "full gain=0.5 noise" makes two layers, and the gain belongs to the first.
      if (layers.empty() || !applySettings(layers.back(), kLayerSettings, {&word, 1}).empty()) {
        layers.push_back({.wave = lookUp(kWaves, word)});
      }
    }
    return layers;
  }

  // Writes out phrases and repeats such as "tune*2".
  Words expand(std::span<const std::string> words) const {
    Words steps;
    for (const std::string& word : words) {
      const size_t star = word.find('*');
      const std::string name = word.substr(0, star);
      // A word that names no phrase stands for itself, so "-*3" holds for three steps.
      const Words once = phrases_.contains(name) ? phrases_.at(name) : Words{name};
      for (int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times) {
        steps.insert(steps.end(), once.begin(), once.end());
      }
    }
    return steps;
  }

  // Digits pick notes from the chord of the bar.
  Chord pitchesOf(const std::string& word, size_t bar) const {
    // Digits count from 1: over C4+E4+G4, "13" picks 60 and 67. A bar without a chord, or a digit
    // beyond the chord, makes `at` throw.
    if (word.find_first_not_of("123456789") != std::string::npos) return readChord(word);
    Chord picked;
    for (const char digit : word) picked.push_back(harmony_.at(sounds_.back().name).at(bar).at(digit - '1'));
    return picked;
  }

  void writeNotes(Part& part, const Words& steps) const {
    const Sound& sound = sounds_.back();
    // A step is given in beats. At tempo 120 a step of 0.5 lasts 0.25 seconds, and a bar of 2
    // seconds has 8 steps.
    const double stepSeconds = part.step * sound.beatSeconds();
    const int stepsToBar = static_cast<int>(std::lround(sound.barSeconds() / stepSeconds));
    int step = 0;
    size_t held = 0;  // How many of the last notes still sound.
    for (const std::string& word : steps) {
      if (word == "|") {
        // A bar line takes no time; it only checks that whole bars lie before it.
        if (step % stepsToBar != 0) throw std::runtime_error(fmt::format("bar {} is not full", step / stepsToBar + 1));
        continue;
      }
      if (word == "-") {
        // Lengthens every note of the last chord. After a rest `held` is 0, so "-" only prolongs
        // the silence.
        for (Note& note : std::span(part.notes).last(held)) note.length += stepSeconds;
      } else if (word == ".") {
        held = 0;
      } else {
        // Swing delays the odd steps by a share of a step: with 0.2, step 3 starts at 3.2 steps.
        const double start = (step + (step % 2) * part.swing) * stepSeconds;
        const double strength = word.ends_with('\'') ? kSoftStrength : 1;
        held = 0;
        for (const int pitch : pitchesOf(word.substr(0, word.find('\'')), step / stepsToBar)) {
          // `held` counts the chord's notes and also staggers them: each starts `strum` seconds
          // after the one before.
          part.notes.push_back({start + part.strum * static_cast<double>(held++), stepSeconds, pitch, strength});
        }
      }
      ++step;
    }
    // A loop of 4 bars with 8 steps each needs exactly 32 steps. Without a loop, parts may differ
    // in length.
    if (sound.loops() && step != sound.loopBars * stepsToBar)
      throw std::runtime_error("part and loop differ in length");
  }

  Table<Instrument> instruments_;
  Table<Words> phrases_;
  Table<std::vector<Chord>> harmony_;  // For each sound, a chord to a bar.
  // The last one is still being built: parts and their notes refer to it.
  std::vector<Sound> sounds_;
};

}  // namespace

std::vector<Sound> readScore(const fs::path& instruments, const fs::path& file) {
  ScoreReader reader;
  reader.read(instruments);
  reader.read(file);
  return reader.sounds();
}

}  // namespace bake_sound
