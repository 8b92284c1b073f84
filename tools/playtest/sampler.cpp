/*
 * Builds one scene by hand and gives it to the director. Small helpers each add a group of nodes
 * to a shared layer at fixed places in design units, while the backdrop, the buttons and the snow
 * take their places from the screen's size. The sheets that sprites and animations draw on are
 * registered just before their first use here. The scene is complete before the director receives
 * it, so the old one stays in place until then.
 */
#include "playtest/sampler.h"

#include "engine/layout_reader.h"
#include "engine/particle_emitter.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "frame/res.h"
#include "frame/ui_kit.h"

namespace wobble {
namespace {

const std::string kJelly = REPATHENTITY + "jelly/j111.png";
constexpr double kJellyScale = 0.6;
constexpr double kJellyPitch = 78;
constexpr double kMapWidth = 8581;  // Of the layout of the map's path.

// The same jelly seven times: as drawn, then each time with one more of the ways in which a sprite can be changed.
void addJellies(Node& layer, Vec2 first) {
  // Entry i is applied to jelly i alone. Each jelly is a new sprite, so the changes do not add up:
  // the half-transparent one, for example, is neither skewed nor tinted.
  const std::vector<std::function<void(Sprite&)>> changes{
      [](Sprite& jelly) {
        jelly.director().pictures().addSheet(REPATHXG + "eyes.plist", REPATHXG + "eyes.png");
        // The eye is a child, so it follows the jelly's scale. Its place is the centre of the
        // jelly's own unscaled size.
        jelly.add<Sprite>({.at = jelly.size().centre(), .depth = 1},
                          jelly.director().pictures().frame("doubleNormalEye1.png"));
      },
      [](Sprite& jelly) { jelly.setMirrored(true); },
      [](Sprite& jelly) { jelly.setRotation(30); },
      [](Sprite& jelly) { jelly.setSkew(20); },
      [](Sprite& jelly) {
        jelly.setColor({255, 120, 120});
      },
      [](Sprite& jelly) { jelly.setOpacity(0.5); },
      [](Sprite& jelly) {
        jelly.setPart({0, 0, jelly.size().width, jelly.size().height / 2});
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // From a first x of 50, a pitch of 78 puts the seventh jelly at 50 + 6 * 78 = 518.
    auto& jelly =
        layer.add<Sprite>({.at = first + Vec2{kJellyPitch * static_cast<double>(i), 0}, .scale = kJellyScale}, kJelly);
    changes[i](jelly);
  }
}

// Stacks three kinds of button in a column downwards: with the top at 560, they stand at 560, 450
// and 330.
void addButtons(const Services& services, Node& layer, Vec2 top) {
  auto& menu = layer.add<Menu>({});
  auto caption =
      util::createButton(services, REPATHAN + "greenBtnBg.png", {}, services.translation.TURN_Language("通过关卡"));
  // The place is set before the move, which hands the button to the menu and leaves this pointer
  // null.
  caption->setPosition(top);
  menu.addChild(std::move(caption), 0, 1);
  auto price = util::createShopItem(services, 500, {});
  price->setPosition(top - Vec2{0, 110});
  menu.addChild(std::move(price), 0, 2);
  // Makes a new sprite at each call, because the button takes two faces and each needs a node with
  // an owner of its own.
  const auto face = [&] { return std::make_unique<Sprite>(services.director, REPATHAN + "greenBtnBgBig.png"); };
  auto begin = util::createBeginItemWithSprite(services, face(), face(), {});
  begin->setPosition(top - Vec2{0, 230});
  begin->runAction(getChangAction(1, 1));
  menu.addChild(std::move(begin), 0, 3);
}

// A strip of level icons that is wider than its window, part of the way along.
void addScrollView(Node& layer, Vec2 corner) {
  constexpr Size kWindow{340, 100}, kStrip{900, 100};
  auto& view = layer.add<ScrollView>({.at = corner}, kWindow, kStrip, ScrollView::Direction::Horizontal);
  for (int i = 0; i < 8; ++i) {
    // The centres run from 60 to 60 + 110 * 7 = 830, which keeps the last icon inside the strip's
    // 900.
    view.container().add<Sprite>({.at = {60.0 + 110 * i, 50}}, REPATHAN + "level_pass.png");
  }
  // Moves the strip 130 to the left, so the window shows its stretch from 130 to 470, with the
  // icons centred on 170, 280 and 390.
  view.setOffset(-130);
}

// A boss that turns inside a frame that cuts it off.
void addClip(Node& layer, Vec2 centre) {
  auto& window = layer.add<Node>({.at = centre});
  // Set before the boss is added, since the boss takes its place from this size: the centre is
  // (75, 55).
  window.setSize({150, 110});
  window.setClipsChildren(true);
  window.add<Sprite>({.at = window.size().centre(), .scale = 0.8}, REPATHENTITY + "jelly/boss3.png")
      .runAction(repeatForever(rotateBy(4, 360)));
}

void addSoul(const Services& services, Node& layer, Vec2 place) {
  services.director.pictures().addSheet(REPATHXG + "bossSoul.plist", REPATHXG + "bossSoul.png");
  layer.add<Sprite>({.at = place})
      .runAction(animate(util::createAnimationWithSingleFrameN(services, "bossSoul", 0.2, -1, false)));
}

}  // namespace

void showSampler(Services& services) {
  const Res& res = services.res;
  const double width = res.screenWidth;
  auto scene = std::make_unique<Scene>(services.director);
  auto& layer = scene->add<Layer>({.at = res.origin});

  layer.add<Sprite>({.at = res.screenCentre()}, REPATHBJ + "gameBatterBj1.png");
  // Must come after the plain backdrop, because it blends with what is already drawn beneath it.
  layer.add<Sprite>({.at = res.screenCentre()}, REPATHBJ + "gameBatterBj1_color.png").setBlend(Blend::SourceColour);

  // A file that cannot be read reaches the layout reader as empty text.
  auto trail = readLayout(services.director, services.files.read("mapLine/NewUI2_1.json").value_or(""));
  // Shrinks the whole path to the screen's width: a width of 1136 gives a scale of about 0.13. The
  // anchor in the corner then keeps its left end at the layer's origin.
  trail->setScale(width / kMapWidth);
  trail->setAnchor({0, 0});
  layer.addChild(std::move(trail));

  layer.add<Label>({.at = {190, 560}}, services.translation.TURN_Language("只使用兵营果冻的情况下完成关卡。"),
                   gameFont(28, {}, {330, 100}));
  layer.add<Label>({.at = {190, 480}}, "12:05", gameFont(40, {255, 214, 90}));
  addJellies(layer, {50, 390});
  layer
      .add<Slider>({.at = {140, 300}},
                   Slider::Pictures{REPATHENTITY + "jelly/bossBloodBarBg.png", REPATHENTITY + "jelly/bossBloodBar.png",
                                    REPATHENTITY + "jelly/sliderThumb.png"},
                   100)
      .setValue(60);
  addScrollView(layer, {30, 150});
  addClip(layer, {470, 260});
  addSoul(services, layer, {470, 130});
  addButtons(services, layer, {width - 150, 560});
  // Starts 10 units above the top edge, so that the flakes drift into view instead of appearing on
  // the screen.
  layer.add<ParticleEmitter>({.at = {width / 2, res.screenHeight + 10}},
                             ParticleEmitter::Settings{.picture = REPATHXG + "mapXG/snow.png",
                                                       .total = 60,
                                                       .width = width,
                                                       .life = {6, 1},
                                                       .speed = {110, 30},
                                                       .scale = {0.75, 0.3}});
  services.director.replaceScene(std::move(scene));
}

}  // namespace wobble
