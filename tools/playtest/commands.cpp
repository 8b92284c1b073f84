/*
 * Turns a line of text into a call on the headless game and its result into a line of JSON.
 * `runCommand` passes the line to `answer`, which splits it into words, finds the name in
 * `kCommands`, checks the number of arguments and runs the handler. Handlers report bad input by
 * throwing, and `answer` makes an error object of that, so one bad line does not end a script. A
 * handler with nothing to tell returns null, which is printed as an empty object.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle_screen/game_battle_layer.h"
#include "engine/label.h"
#include "frame/save_format.h"
#include "host/typesetter.h"
#include "playtest/sampler.h"
#include "playtest/screen_contents.h"

namespace wobble {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// The whole word must be the number, so "12x" is refused, and so is "-1" where the type is
// unsigned.
template <class Number>
Number parse(const std::string& word) {
  Number number{};
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, number);
  // `from_chars` reads "inf" and "nan" as doubles without an error, so these need a check of their
  // own.
  if (error != std::errc{} || end != last || !std::isfinite(number))
    throw std::invalid_argument("not a fitting number: " + word);
  return number;
}

engine::Vec2 pointIn(const Words& words) {
  constexpr double kFarthest = 1e6;
  const engine::Vec2 point{parse<double>(words[0]), parse<double>(words[1])};
  if (point.length() > kFarthest) throw std::invalid_argument("the point is too far away");
  return point;
}

// The count is unsigned, so a script cannot ask for a negative number of steps.
Json wait(HeadlessGame& game, const Words& words) {
  game.step(parse<uint32_t>(words[0]));
  return {};
}

// One handler for three commands: the pointer's method is a template argument, so each instance is
// a plain function that fits the table.
template <void (Pointer::*event)(engine::Vec2)>
Json touch(HeadlessGame& game, const Words& words) {
  (game.pointer().*event)(pointIn(words));
  return {};
}

Json cancel(HeadlessGame& game, const Words& /*words*/) {
  game.pointer().cancel();
  return {};
}

Json tap(HeadlessGame& game, const Words& words) {
  game.tap(pointIn(words));
  return {};
}

Json map(HeadlessGame& game, const Words& /*words*/) {
  // `openMap` would do nothing here and the script would take that for success, hence the error.
  if (game.scene() == SceneKind::Battle) throw std::invalid_argument("a battle is on");
  game.openMap();
  return {};
}

Json level(HeadlessGame& game, const Words& words) {
  game.enterLevel(parse<int>(words[0]));
  return {};
}

Json host(HeadlessGame& game, const Words& words) {
  // The table lets any number of words through for this command, so a missing name is caught here,
  // before `words[0]` is read.
  if (words.empty() || !game.main().funcBack().call(words[0], {words.begin() + 1, words.end()})) {
    throw std::invalid_argument("no entry point has that name and takes those arguments");
  }
  return {};
}

Json restart(HeadlessGame& game, const Words& words) {
  game.restart(parse<uint32_t>(words[0]));
  return {};
}

// After the logo, whose timer would replace it.
Json sampler(HeadlessGame& game, const Words& /*words*/) {
  while (game.scene() == SceneKind::Logo || game.director().isChangingScene()) game.step();
  showSampler(game.services());
  game.step();
  return {};
}

Json shot(HeadlessGame& game, const Words& words) {
  // A file name may contain spaces. It was split into words, so a run of blanks comes back as a
  // single space.
  const std::string file = fmt::to_string(fmt::join(words, " "));
  if (!savePng(game.photograph(), file)) throw std::runtime_error("cannot write the picture " + file);
  return {};
}

Json sounds(HeadlessGame& game, const Words& /*words*/) {
  // The list is emptied as it is read, so each answer holds only the sounds started since the last
  // one.
  return {{"sounds", std::exchange(game.host().audio.started, {})}};
}

// A label's box is taken from its text as laid out by the typesetter. The anchor is a fraction of
// that size: for a text of 100 by 20 and an anchor of 0.5 in both directions, the corner lies at
// -50, -10 before the label's own transform. Other nodes keep the box they were listed with.
engine::Rect boxOf(const ShownNode& shown, Typesetter& typesetter) {
  const auto* label = dynamic_cast<const engine::Label*>(shown.node);
  if (label == nullptr) return shown.box;
  const engine::Size size = typesetter.layOut(label->text(), label->style()).bounds;
  const engine::Transform toAnchor{.origin = {-label->anchor().x * size.width, -label->anchor().y * size.height}};
  return (label->toScreen() * toAnchor).bounds(size);
}

Json tree(HeadlessGame& game, const Words& /*words*/) {
  // Rounds to hundredths, as 12.3456 to 12.35, which keeps the answers short and steady.
  const auto tidy = [](double units) { return static_cast<double>(std::llround(units * 100)) / 100; };
  Json nodes = Json::array();
  for (const ShownNode& shown : screenContents(game.director())) {
    const engine::Rect box = boxOf(shown, game.host().typesetter);
    Json& node = nodes.emplace_back(Json{{"box", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}}});
    // Keys are left out where there is nothing to say; a missing "enabled" means that the node has
    // no such state, not that it is disabled.
    if (!shown.picture.empty()) node["picture"] = shown.picture;
    if (!shown.text.empty()) node["text"] = shown.text;
    if (shown.node->tag() != engine::kNoTag) node["tag"] = shown.node->tag();
    if (shown.enabled) node["enabled"] = *shown.enabled;
  }
  return {{"nodes", nodes}};
}

const char* nameOf(SceneKind scene) {
  constexpr std::array kNames{"logo", "start", "map", "battle"};
  const auto index = static_cast<size_t>(scene);
  // A scene beyond the four named ones is taken for the sampler, so a new kind of scene needs its
  // name in the array.
  return index < kNames.size() ? kNames[index] : "sampler";
}

Json describe(const GameBattleScene& battle) {
  Json jellies = Json::array();
  for (const Jelly* jelly : battle.all_JellyArray) {
    jellies.push_back({{"x", jelly->place.x},
                       {"y", jelly->place.y},
                       {"jellyColor", jelly->jellyColor},
                       {"jellyType", jelly->jellyType},
                       {"level", jelly->level},
                       {"value", jelly->value},
                       {"maxStorage", jelly->stats.maxStorage},
                       {"magicStatus", jelly->magicStatus},
                       {"gatherstatus", jelly->charge.gatherstatus},
                       {"isDeath", jelly->isDeath}});
  }
  Json balls = Json::array();
  for (const JellyBall* ball : battle.all_BallArray) {
    balls.push_back(
        {{"x", ball->position().x}, {"y", ball->position().y}, {"color", ball->color}, {"value", ball->value}});
  }
  return {{"all_playingLevel", battle.level()},
          {"all_duration", battle.state.all_duration},
          {"all_starCount", battle.state.all_starCount},
          {"all_flag_Battling", battle.state.all_flag_Battling},
          {"all_flag_pause", battle.state.all_flag_pause},
          {"step", dynamic_cast<const GameBattleLayer&>(battle.layer()).step()},
          {"jellies", jellies},
          {"balls", balls}};
}

// The record goes through the encoder of the save file and is parsed again, so the answer has the
// names and form of a save. The text on disk is passed along, or an empty one if there is no file.
// Outside a battle, "battle" is null.
Json state(HeadlessGame& game, const Words& /*words*/) {
  const DesktopFiles& files = game.host().files;
  const std::string saved = files.read(files.writableFolder() + "info.txt").value_or("");
  return {{"scene", nameOf(game.scene())},
          {"record", Json::parse(encodeSave(game.services().infoSours, saved))},
          {"battle", game.battle() != nullptr ? describe(*game.battle()) : Json()}};
}

struct Command {
  std::string_view name;
  // Empty when the handler takes any number of words and checks them itself.
  std::optional<size_t> arguments;
  Json (*run)(HeadlessGame&, const Words&);
};

constexpr std::array kCommands = std::to_array<Command>({
    {"wait", 1, wait},
    {"down", 2, touch<&Pointer::down>},
    {"move", 2, touch<&Pointer::move>},
    {"up", 2, touch<&Pointer::up>},
    {"cancel", 0, cancel},
    {"tap", 2, tap},
    {"map", 0, map},
    {"level", 1, level},
    {"host", std::nullopt, host},
    {"restart", 1, restart},
    {"sampler", 0, sampler},
    {"shot", std::nullopt, shot},
    {"sounds", 0, sounds},
    {"tree", 0, tree},
    {"state", 0, state},
});

Json answer(HeadlessGame& game, const std::string& line) try {
  std::istringstream stream(line);
  std::string name;
  stream >> name;
  const Words words(std::istream_iterator<std::string>(stream), {});
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == kCommands.end()) throw std::invalid_argument("unknown command: " + name);
  // Without a fixed number, the count is compared with itself and passes.
  if (command->arguments.value_or(words.size()) != words.size())
    throw std::invalid_argument("wrong number of arguments for " + name);
  return command->run(game, words);
} catch (const std::exception& error) {
  return {{"error", error.what()}};
}

}  // namespace

std::string runCommand(HeadlessGame& game, const std::string& line) {
  const Json result = answer(game, line);
  // Text that is not valid UTF-8 is replaced, because by default `dump` would throw, and out here
  // no handler catches that.
  return result.is_null() ? "{}" : result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wobble
