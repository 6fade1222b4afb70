/*
 * Uploads sprite pixels and the font atlas to OpenGL on demand and returns their texture names.
 * SpriteTextures keeps one texture per live sprite, while AtlasTexture refills a single texture
 * whenever the atlas version moves. Both need a current GL context, in their destructors too, and
 * an upload leaves its texture bound to GL_TEXTURE_2D.
 */
#include "platform/render/opengl/texture_cache.h"

#include <vector>

namespace platform::gl {

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

GLuint SpriteTextures::Texture(const SpriteRef& sprite) {
  if (!sprite) return 0;
  // Entries are keyed by address, which can be reused after a sprite dies; the expired check keeps
  // a new sprite from getting the old one's picture.
  if (auto it = entries_.find(sprite.get()); it != entries_.end()) {
    if (!it->second.sprite.expired()) return it->second.texture;
    glDeleteTextures(1, &it->second.texture);  // a new sprite at a freed address
    entries_.erase(it);
  }
  // Four bytes per RGBA pixel, widened before multiplying so large sizes do not overflow int.
  const std::size_t bytes = static_cast<std::size_t>(std::max(sprite->width, 0)) *
                            static_cast<std::size_t>(std::max(sprite->height, 0)) * 4;
  const std::vector<std::uint8_t>& pixels = sprite->Pixels();
  // glTexImage2D reads as many bytes as the size implies, so a mismatch would run past the buffer.
  // Nothing is cached here, and a later call tries again.
  if (bytes == 0 || pixels.size() != bytes) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // The mipmapped minifying filter needs the full chain to sample from.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  entries_[sprite.get()] = {sprite, texture};
  return texture;
}

void SpriteTextures::Purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.sprite.expired()) {
      glDeleteTextures(1, &it->second.texture);
      // erase returns the next entry, as the erased iterator is no longer valid.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

AtlasTexture::~AtlasTexture() {
  if (texture_) glDeleteTextures(1, &texture_);
}

GLuint AtlasTexture::Texture(const FontAtlas& atlas) {
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Any version other than the atlas's own forces the first upload below.
    version_ = atlas.Version() + 1;
  }
  if (version_ != atlas.Version() && !atlas.Pixels().empty()) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows hold one byte per texel, so the default alignment of 4 would misread widths that are
    // not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas.Pixels().data());
    // Recorded only after an upload, so an atlas still without pixels is tried again on the next
    // call.
    version_ = atlas.Version();
  }
  return texture_;
}

}  // namespace platform::gl
