/*
 * Opens a window with a renderer, loads two pictures into textures and paints both over the whole
 * target on each draw. A picture that fails to load leaves its slot empty, which isReady()
 * reports, so callers ask that before they draw. Drawing does not present the frame; that is left
 * to the caller.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <string>

#include "host/owned.h"

namespace wobble {

// The least that a game could cost: bare SDL, a window, and two full-screen pictures, one showing through the other.
class Floor {
 public:
  Floor(const std::string& resources, int width, int height) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window_.reset(
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    pictures_[0].reset(IMG_LoadTexture(&renderer(), (resources + "/res/bj/LOGO.jpg").c_str()));
    pictures_[1].reset(IMG_LoadTexture(&renderer(), (resources + "/res/bj/menghui.png").c_str()));
    for (const auto& picture : pictures_) SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
  }

  bool isReady() const { return pictures_[0] && pictures_[1]; }
  SDL_Renderer& renderer() const { return *renderer_; }

  void draw() const {
    SDL_RenderClear(&renderer());
    for (const auto& picture : pictures_) SDL_RenderCopy(&renderer(), picture.get(), nullptr, nullptr);
  }

 private:
  // The order matters: members are destroyed from last to first, so the textures go before their
  // renderer, and the renderer before its window.
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::array<Owned<SDL_Texture, SDL_DestroyTexture>, 2> pictures_;
};

}  // namespace wobble
