/*
 * Builds a scrolling help list from the fixed table kRows, one panel of icon and text for each
 * entry. The constructor lays a frame picture down, sizes a ScrollView to fit inside it and walks
 * the table from top to bottom. addIcon draws each row's picture and, where the row asks for them,
 * a jelly beneath it and a pair of eyes. Adding or dropping a row also means changing kContent,
 * since the scroll height is not worked out from the table.
 */
#include "map/help_box.h"

#include <array>
#include <optional>

#include "battle/jelly.h"
#include "engine/scroll_view.h"

namespace wobble {
namespace {

// A jelly's own picture has no face.
struct Face {
  Side side;
  Kind kind;
};

// An icon with a `victim` is an overlay, and is shown on that jelly.
struct HelpRow {
  const char* text;
  const char* icon;
  std::optional<Face> face;
  const char* victim = nullptr;
};

constexpr std::array kRows{
    HelpRow{"我是兵营果冻，会不停地生产兵力。\n等级越高，产得越快、装得越多！", "res/entity/jelly/j115.png",
            Face{Side::Blue, Kind::Barrack}},
    HelpRow{"我是守卫果冻，不生产兵力，但是防御很高，\n还会射击路过的敌人。", "res/entity/jelly/j125.png",
            Face{Side::Blue, Kind::Guard}},
    HelpRow{"我是魔法果冻，蓄力之后可以对敌人施放\n冰结、感染或控制技能。", "res/entity/jelly/j133.png",
            Face{Side::Blue, Kind::Magic}},
    HelpRow{"我是进化果冻，攒够兵力就能变成兵营、守卫或魔法果冻。", "res/entity/jelly/j141.png",
            Face{Side::Blue, Kind::Evolution}},
    HelpRow{"兴奋剂：一段时间内，所有蓝色果冻的生产速度提高。", "res/an/prop_stre.png"},
    HelpRow{"强化：一段时间内，所有蓝色果冻的防御提高。", "res/an/prop_defense.png"},
    HelpRow{"加速：一段时间内，所有蓝色果冻的移动速度提高。", "res/an/prop_speed.png"},
    HelpRow{"魅惑：把一个中立或被冰结的果冻变成蓝色。", "res/an/prop_gold.png"},
    HelpRow{"被感染的果冻停止生产，兵力不断流失，直到它被占领为止。", "res/entity/jelly/infect15.png",
            Face{Side::Red, Kind::Barrack}, "res/entity/jelly/j215.png"},
    HelpRow{"被冰结的果冻变成中立，什么也做不了。\n占领或魅惑它就能解冻。", "res/entity/jelly/freeze15.png",
            Face{Side::Grey, Kind::Barrack}, "res/entity/jelly/j615.png"}};

constexpr Vec2 kFramePlace{0, -15};
// Ten rows of kRowHeight 100 with a margin of 10 above and below make 10 * 100 + 20 = 1020.
constexpr Size kContent{900, 1020};
constexpr double kRowHeight = 100;
constexpr Size kTextBox{558, 80};
constexpr double kIconScale = 0.72;
constexpr Color kBlack{0, 0, 0};

// For an overlay the victim hangs behind the icon as its child, a sixth of the icon's height below
// the centre. Raising the icon by half that distance keeps the pair centred on `at`. With an icon
// 100 high the gap is 100 / 6 * 0.72 = 12 on screen, so the icon goes up 6 and the victim lies 6
// below `at`.
void addIcon(Node& column, const HelpRow& row, Vec2 at) {
  auto& icon = column.add<Sprite>({.at = at, .scale = kIconScale}, row.icon);
  Sprite* jelly = &icon;
  if (row.victim != nullptr) {
    const Vec2 under{icon.size().width / 2, icon.size().height / 3};
    jelly = &icon.add<Sprite>({.at = under, .depth = -1}, row.victim);
    icon.setPosition(at + (icon.size().centre() - under) * (kIconScale / 2));
  }
  // `jelly` is the victim where there is one, so the eyes land on the jelly and not on the
  // overlay.
  if (row.face)
    jelly->add<Eyes>({.at = jelly->size().centre() + Vec2{0, eyeHeightOf(row.face->kind)}})
        .open(row.face->side, row.face->kind);
}

}  // namespace

std::unique_ptr<Box> HelpBox::entry(Services& services) {
  return std::make_unique<HelpBox>(services);
}

HelpBox::HelpBox(Services& services) : Box(services) {
  director().pictures().addSheet(REPATHXG + "eyes.plist", REPATHXG + "eyes.png");
  addPicture(REPATHBJ + "screenShotBg.png", kFramePlace);
  const Size panel = addPicture(REPATHBJ + "helpMsgBg.png", kFramePlace).size();
  const Size view{panel.width, panel.height - 20};
  auto& list =
      content().add<ScrollView>({.at = kFramePlace - view.centre()}, view, kContent, ScrollView::Direction::Vertical);
  // Rows run downwards from the container's upper end, and the least offset is the one that shows
  // that end first.
  list.setOffset(list.leastOffset());

  Node& column = list.container();
  const double fontSize = services.translation.language == Language::Japanese ? 18 : 20;
  // The first row's centre is at 1020 - 10 - 50 = 960 and the tenth's at 60, which leaves the
  // margin of 10 at the bottom.
  Vec2 place{view.width / 2, kContent.height - 10 - kRowHeight / 2};
  for (const HelpRow& row : kRows) {
    column.add<Sprite>({.at = place}, REPATHBJ + "dialogBG.png").setScale({1, 1.3});
    addIcon(column, row, place + Vec2{-310, 2});
    column.add<Label>({.at = place + Vec2{56, 2}}, services.TURN_Language(row.text),
                      gameFont(fontSize, kBlack, kTextBox, Align::Left));
    place.y -= kRowHeight;
  }

  addPicture(REPATHBJ + (services.translation.isChinese() ? "youknow.png" : "youknow_other.png"), {0, 254});
  addCloseButton({412, 236}, [this] { closeInto(position(), kTinyScale); });
}

}  // namespace wobble
