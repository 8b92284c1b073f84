#include "host/renderer.h"

#include <algorithm>

namespace wobble {
namespace {

using engine::Rect;
using engine::Transform;
using engine::Vec2;

SDL_Color shade(engine::Color tint, double opacity) {
  return {tint.red, tint.green, tint.blue, static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255))};
}

double scaleOf(const Transform& transform) {
  return std::sqrt(std::max(transform.xAxis.lengthSquared(), transform.yAxis.lengthSquared()));
}

// Pictures and texts count downward from their top left; nodes count upward.
Transform fromTopLeft(Vec2 topLeft, double scale = 1) {
  return {{scale, 0}, {0, -scale}, topLeft};
}

// Lays a painting's pixels exactly on the window's, where they very nearly lie already.
Transform snapped(const Transform& toPixels) {
  constexpr double kTolerance = 0.003;
  const Transform exact{.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)}};
  const bool isClose =
      (toPixels.xAxis - exact.xAxis).length() < kTolerance && (toPixels.yAxis - exact.yAxis).length() < kTolerance;
  return isClose ? exact : toPixels;
}

}  // namespace

Renderer::Renderer(Window& window, PictureCatalogue& catalogue, Typesetter& typesetter)
    : window_(window), textures_(window.renderer(), catalogue), labels_(window.renderer(), typesetter) {}

void Renderer::draw(const engine::DrawList& list, Rect visibleArea) {
  const Viewport viewport(visibleArea, window_.pixelSize());
  SDL_SetRenderDrawColor(&window_.renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&window_.renderer());
  drawItem(engine::DrawClip{visibleArea}, viewport);
  for (const auto& item : list) std::visit([&](const auto& drawn) { drawItem(drawn, viewport); }, item);
  textures_.finishFrame();
  labels_.finishFrame();
}

Bitmap Renderer::photograph(const engine::DrawList& list, Rect visibleArea) {
  draw(list, visibleArea);
  draw(list, visibleArea);  // Labels are painted for their exact scale once they have kept it for a frame.
  return window_.readPixels();
}

void Renderer::forgetTextures() {
  textures_.clear();
  labels_.clear();
}

void Renderer::drawItem(const engine::DrawClip& clip, const Viewport& viewport) {
  clip_ = clip.area;
  const PixelRect area = viewport.toPixels(clip.area);
  const SDL_Rect scissors{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(&window_.renderer(), &scissors);
}

void Renderer::drawItem(const engine::DrawQuad& quad, const Viewport& viewport) {
  if (!quad.toScreen.bounds(quad.part.size()).overlaps(clip_)) return;
  const TextureCache::Picture& picture = textures_.fetch(*quad.texture);
  if (picture.copies.empty()) return;

  const Transform toPixels =
      viewport.toPixels() * quad.toScreen * fromTopLeft({-quad.part.x, quad.part.y + quad.part.height});
  const TextureCache::Copy& copy = picture.copyFor(scaleOf(toPixels));
  const SDL_Color colour = shade(quad.tint, quad.opacity);
  for (const Rect painted : picture.painted) {
    if (painted.overlaps(quad.part)) addQuad(toPixels, painted.intersection(quad.part), copy.covers, colour);
  }
  if (quad.blend == engine::Blend::SourceColour) {
    submitBySourceColour(*copy.texture);
  } else {
    submit(*copy.texture, picture.opaque && colour.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  vertices_.clear();
}

void Renderer::drawItem(const engine::DrawText& text, const Viewport& viewport) {
  LabelCache::Entry& label = labels_.fetch(*text.text, *text.style);
  const engine::Size bounds = label.layout.bounds;
  const Vec2 topLeft{-text.anchor.x * bounds.width, (1 - text.anchor.y) * bounds.height};
  if (!(text.toScreen * fromTopLeft(topLeft)).bounds(bounds).overlaps(clip_)) return;

  const Transform placed = viewport.toPixels() * text.toScreen;
  if (scaleOf(placed) * label.layout.fontSize < 1) return;  // Smaller than a pixel.
  const LabelCache::Painting& painting = labels_.paintingFor(label, scaleOf(placed), viewport.pixelsPerUnit());
  if (!painting.texture) return;
  const auto [left, top, width, height] = painting.area;
  const Transform toPixels =
      placed * fromTopLeft(topLeft, 1 / painting.pixelsPerUnit) * Transform{.origin = {1.0 * left, 1.0 * top}};
  const Rect whole{0, 0, 1.0 * width, 1.0 * height};
  addQuad(snapped(toPixels), whole, whole.size(), shade({}, text.opacity));
  submit(*painting.texture, SDL_BLENDMODE_BLEND);
  vertices_.clear();
}

void Renderer::addQuad(const Transform& toPixels, Rect area, engine::Size textureSize, SDL_Color colour) {
  const auto corner = [&](double across, double down) {
    const Vec2 point{area.x + across * area.width, area.y + down * area.height};
    const Vec2 pixel = toPixels.apply(point);
    return SDL_Vertex{{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                      colour,
                      {static_cast<float>(std::min(1.0, point.x / textureSize.width)),
                       static_cast<float>(std::min(1.0, point.y / textureSize.height))}};
  };
  vertices_.insert(vertices_.end(),
                   {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

// SDL joins neighbouring submissions of one texture into one batch.
void Renderer::submit(SDL_Texture& texture, SDL_BlendMode blend) {
  if (vertices_.empty()) return;
  SDL_SetTextureBlendMode(&texture, blend);
  SDL_RenderGeometry(&window_.renderer(), &texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void Renderer::submitBySourceColour(SDL_Texture& texture) {
  const SDL_BlendMode blend =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(&texture, blend) == 0) {
    submit(texture, blend);
    return;
  }
  // The software renderer gets c × d + c × c in two passes, taking the last c for the usual grey of a light map.
  constexpr uint8_t kUsualGrey = 158;
  submit(texture, SDL_BLENDMODE_MOD);
  for (SDL_Vertex& vertex : vertices_) vertex.color.a = kUsualGrey;
  submit(texture, SDL_BLENDMODE_ADD);
}

}  // namespace wobble
