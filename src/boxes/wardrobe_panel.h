#pragma once

#include <optional>
#include <vector>

#include "boxes/wide_panel.h"

namespace wobble {

// A strip of stands on which outfits are looked at, bought and put on.
class WardrobePanel : public WidePanel {
 public:
  // `currentSelect` is the stand whose body was tapped last, in this opening or an earlier one.
  WardrobePanel(Services& services, std::optional<Outfit>& currentSelect);

 private:
  // A stand that is not on offer has no button.
  struct Stand {
    Outfit outfit;
    Sprite* background;
    Label* caption;
    MenuItem* button = nullptr;
  };

  void addStand(Node& row, Outfit outfit);
  std::unique_ptr<MenuItem> makeButton(Outfit outfit);
  void listenForPreviews();

  void preview(Vec2 touch);
  void choose(Outfit outfit);
  void buy(Outfit outfit);
  void wear(Outfit outfit);
  void close() override;

  void describe(Outfit outfit);
  void lightOnly(Outfit outfit);
  void showWhatIsWorn();
  const Stand& standOf(Outfit outfit) const { return stands_.at(static_cast<size_t>(outfit)); }

  std::optional<Outfit>& currentSelect_;
  Label& name_;
  Label& effect_;
  Menu* buttons_;
  Sprite* frame_;
  std::vector<Stand> stands_;
  std::optional<double> previewStartX_;  // Of a touch that may still turn out to be a preview.
};

}  // namespace wobble
