/*
 * Puts the scenery into the map's scrolling container: first the picture slices and the snow, then
 * the decorations that move. After the two functions have run, everything goes by itself through
 * endlessly repeated actions and particle emitters, and no state is kept here. Trees and creatures
 * have fixed places on the map, while a drifting cloud begins each crossing relative to the view.
 * The helpers hang their nodes in the container they are given, so the scenery scrolls with it.
 */
#include "map/landscape.h"

#include <algorithm>

#include "engine/particle_emitter.h"
#include "map/map_picture.h"

namespace wobble {
namespace {

// A thin cloud that fades in, crosses the view from right to left and fades out.
struct DriftingCloud {
  double scale;
  int lowest, highest;
  double lead;         // How many screen widths right of the view it starts.
  double fadeSeconds;  // Crossing takes twice as long.
};

// With W as the screen width, the first kind starts at 1.5 W, reaches W after 10 seconds, 0 after
// 30 and -0.5 W after 40. The second starts at 1.9 W and needs 60 seconds for its lap.
constexpr std::array kDriftingClouds{DriftingCloud{4, 130, 330, 0.5, 10}, DriftingCloud{2, 250, 400, 0.9, 15}};

enum class FirstMove { Forward, Backward };

void addSnow(Node& container, Vec2 place) {
  container.add<ParticleEmitter>({.at = place}, ParticleEmitter::Settings{.picture = mapEffectPicture("snow"),
                                                                          .total = 90,
                                                                          .width = kMapSliceWidth,
                                                                          .life = {6, 1},
                                                                          .speed = {130, 30},
                                                                          .scale = {0.75, 0.3},
                                                                          .gravity = 2,
                                                                          .red = {0.9, 0},
                                                                          .green = {0.9, 0},
                                                                          .blue = {0.9, 0.1}});
}

// The anchor at the middle of the lower edge makes rotation and scaling pivot on the root, so the
// foot of the tree stays where it was planted.
Sprite& plant(const Services& services, Node& container, const std::string& name, Vec2 root) {
  auto& tree = container.add<Sprite>({.at = placeOnMap(services.res, root)}, mapEffectPicture(name));
  tree.setAnchor({0.5, 0});
  return tree;
}

// One breath takes 16 seconds. Width and height change in opposite directions, and the last step
// returns to scale 1, so the loop closes without a jump.
ActionPtr breathe() {
  return repeatForever(sequence(scaleTo(4, {1.2, 0.8}), scaleTo(4, 1.0), scaleTo(4, {0.8, 1.2}), scaleTo(4, 1.0)));
}

// Plays its frames one way, rests, and plays them back.
void addCreature(const Services& services, Node& container, const std::string& name, Vec2 point, FirstMove first) {
  // The frames come from numbered pictures. If none are found the creature is left out, because
  // front() needs at least one frame.
  Animation there{.frames = services.director.pictures().loadNumbered(REPATHXG + "mapXG/" + name),
                  .secondsPerFrame = 0.15};
  if (there.frames.empty()) return;
  Animation back = there;
  // Exactly one of the two copies is reversed. For frames 1 2 3, Forward plays 1 2 3, rests and
  // plays 3 2 1, while Backward begins with 3 2 1. The sprite is created after this, so its still
  // picture matches the first frame it will play.
  std::ranges::reverse(first == FirstMove::Forward ? back.frames : there.frames);
  auto& creature = container.add<Sprite>({.at = placeOnMap(services.res, point)}, there.frames.front());
  creature.runAction(repeatForever(sequence(animate(there), delay(2), animate(back), delay(2))));
}

// The height is drawn once, when the cloud is added, and is kept for all its laps. For the first
// kind the pick is among 330 - 130 + 1 = 201 heights.
void addDriftingCloud(const Services& services, Node& container, const DriftingCloud& kind) {
  const double height = kind.lowest - 1 + services.random.pick(kind.highest - kind.lowest + 1);
  const double width = services.res.screenWidth;
  auto& cloud = container.add<Sprite>({.scale = kind.scale}, mapEffectPicture("movingCloud"));
  // The cloud is a child of the scrolled container, so taking off the container's position turns a
  // place in the view into one on the map. It is worked out anew at each lap, since the player may
  // have scrolled meanwhile. `start` is held by value because the action goes on after this
  // function has returned.
  const auto startBesideView = [&cloud, &container, start = Vec2{width * (1 + kind.lead), height}] {
    cloud.setPosition(start - container.position());
  };
  // The action calls this only at the end of a lap, so the first lap needs its own call.
  startBesideView();
  cloud.runAction(repeatForever(
      sequence(together(fadeIn(kind.fadeSeconds), moveBy(kind.fadeSeconds, {-width * kind.lead, 0})),
               moveBy(2 * kind.fadeSeconds, {-width, 0}),
               together(fadeOut(kind.fadeSeconds), moveBy(kind.fadeSeconds, {-width / 2, 0})), call(startBesideView))));
}

}  // namespace

void addLandscape(const Services& services, Node& container) {
  const Res& res = services.res;
  // Slices count from 1: slice 1 begins at 0 and slice 6 at 5 * kMapSliceWidth. The pictures are
  // anchored at their left edge to match.
  const auto leftEdge = [](int slice) { return (slice - 1) * kMapSliceWidth; };
  for (int slice = 1; slice <= kMapSlices; ++slice) {
    container.add<Sprite>({.at = {leftEdge(slice), res.screenHeight / 2}}, mapSlicePicture(slice)).setAnchor({0, 0.5});
  }
  addSnow(container, placeOnMap(res, {leftEdge(6) + res.screenWidth, 0}));
  addSnow(container, placeOnMap(res, {leftEdge(7) + res.screenWidth / 2, 0}));
}

void addDecorations(const Services& services, Node& container) {
  container.add<Sprite>({.at = placeOnMap(services.res, {7809, 185})},
                        services.translation.picture(REPATHBJ + "comingSoon"));
  Sprite& swaying = plant(services, container, "movingTree", {662, 773});
  // Starting at -7, the angle where the loop ends, gives the first swing the same width as the
  // later ones.
  swaying.setRotation(-7);
  swaying.runAction(repeatForever(sequence(rotateTo(4, 7), rotateTo(4, -7))));
  plant(services, container, "tree1", {4072, 790}).runAction(breathe());
  plant(services, container, "tree2", {4832, 790}).runAction(breathe());
  addCreature(services, container, "monkey", {990, 166}, FirstMove::Forward);
  addCreature(services, container, "flower", {2934, 285}, FirstMove::Forward);
  // The second flower starts from the other end of its frames, so the two do not move in step.
  addCreature(services, container, "flower", {2059, 610}, FirstMove::Backward);
  for (const DriftingCloud& kind : kDriftingClouds) addDriftingCloud(services, container, kind);
}

}  // namespace wobble
