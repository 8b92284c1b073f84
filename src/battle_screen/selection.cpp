/*
 * Keeps the shared choice of senders and receiver in step with what shows it: rings, scale, depth
 * and buttons. The choosing methods write the choice into the screen state and mark the jellies,
 * and release takes ring and buttons away again. refresh then follows changes of side from frame
 * to frame.
 */
#include "battle_screen/selection.h"

#include "battle/depths.h"
#include "battle/tags.h"

namespace wobble {

Selection::Selection(BattleScreenState& screen, JellyTaps& taps)
    : screen_(screen),
      senderRings_(screen.battle.all_JellyArray.size()),
      receiverRing_(screen.layer.add<Sprite>({.depth = depth::kGround, .tag = tag::kReceiverRing, .visible = false},
                                             REPATHXG + "selectedRecieveBg.png")) {
  // Controls and rings are looked up by jellyIndex, so a jelly's index must equal its position in
  // this array.
  for (Jelly* jelly : screen.battle.all_JellyArray) controls_.emplace_back(screen, *jelly, taps);
}

void Selection::chooseSender(Jelly& jelly) {
  // Replaces the list but leaves the marks of earlier senders, so clearSelection has to come
  // first.
  screen_.selectedSenders = std::vector{jelly.jellyIndex};
  jelly.setScale(1.1);
  addRing(jelly, "selectedBg.png");
  controlsOf(jelly).refresh();
}

void Selection::chooseAllBarracks() {
  clearSelection();
  // The list exists from here on, even if no blue barrack is found to fill it.
  std::vector<int>& senders = screen_.selectedSenders.emplace();
  for (Jelly* jelly : screen_.battle.all_JellyArray) {
    if (!jelly->isBlue() || jelly->jellyType != Kind::Barrack) continue;
    senders.push_back(jelly->jellyIndex);
    addRing(*jelly, "selectedRecieveBg.png");
  }
}

void Selection::addRing(Jelly& jelly, const char* picture) {
  Handle<Node>& ring = senderRings_.at(jelly.jellyIndex);
  if (ring) return;
  ring = screen_.layer.add<Sprite>(
      {.at = jelly.place, .depth = depth::kJellies, .tag = tag::kSenderRing + jelly.jellyIndex}, REPATHXG + picture);
  jelly.setDepth(depth::kOverJellies);
}

void Selection::setReceiver(const Jelly& jelly) {
  screen_.selectedReceiver = jelly.jellyIndex;
  receiverRing_.setPosition(jelly.place);
  receiverRing_.setVisible(true);
}

void Selection::dropReceiver() {
  screen_.selectedReceiver.reset();
  receiverRing_.setVisible(false);
}

void Selection::release(Jelly& jelly) {
  if (const Handle<Node>& ring = senderRings_.at(jelly.jellyIndex)) {
    ring.remove();
    jelly.setDepth(depth::kJellies);
  }
  controlsOf(jelly).hide();
}

void Selection::clearSelection() {
  screen_.selectedSenders.reset();
  dropReceiver();
  for (Jelly* jelly : screen_.battle.all_JellyArray) {
    release(*jelly);
    const bool isOverfull = jelly->value > jelly->stats.maxStorage;
    // An overfull boss keeps the scale it has. With a maxStorage of 50, a swelling jelly that is
    // no boss gets kSwollenScale at 51 and 1 at 50.
    if (!isOverfull || !jelly->isBoss()) jelly->setScale(isOverfull && jelly->swells() ? kSwollenScale : 1);
  }
}

void Selection::refresh() {
  if (!screen_.selectedSenders) return;
  std::erase_if(*screen_.selectedSenders, [this](int index) {
    Jelly& sender = screen_.battle.jelly(index);
    if (sender.isBlue()) return false;
    release(sender);
    sender.setScale(1);
    if (Node* line = screen_.layer.childByTag(tag::kDragLine)) line->setVisible(false);
    return true;
  });
  // Asked after the losses are dropped, so if one of two senders is lost, the other gets its
  // buttons now.
  if (const std::optional<int> sender = screen_.soleSender()) controls_.at(*sender).refresh();
}

}  // namespace wobble
