#pragma once
// Textures kept on the GPU between frames: each sprite uploaded once (keyed by its address,
// dropped when the sprite is gone), and a font atlas re-uploaded when glyphs were added.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/opengl/gl_api.h"

#include "platform/render/opengl/font_atlas.h"
#include "platform/render/sprite.h"

namespace platform::gl {

class SpriteTextures {
 public:
  SpriteTextures() = default;
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture (rows from the top: v = 0 is the top row); 0 for a sprite whose
  // pixels do not match its size.
  GLuint Texture(const SpriteRef& sprite);
  // Frees the textures of sprites that no longer exist.
  void Purge();

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    GLuint texture = 0;
  };
  std::unordered_map<const Sprite*, Entry> entries_;
};

class AtlasTexture {
 public:
  AtlasTexture() = default;
  ~AtlasTexture();
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;

  // The atlas on the GPU, brought up to date with its image.
  GLuint Texture(const FontAtlas& atlas);

 private:
  GLuint texture_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace platform::gl
