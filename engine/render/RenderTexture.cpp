/*
 * Keeps a render texture's size, depth and created flag; no buffer is allocated here. A back end
 * learns that its buffers are stale from the generation number, which release() raises.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace hm {

namespace {
int clampSize(int v) {
  if (v >= 1 && v <= 8192) return v;
  Debug::logError("RenderTexture size " + std::to_string(v) + " is outside 1..8192; clamped");
  return std::clamp(v, 1, 8192);
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("RenderTexture", Kind::RenderTexture), depth_(depth), format_(format) {
  width_ = clampSize(width);
  height_ = clampSize(height);
  if (depth_ != 0 && depth_ != 16 && depth_ != 24) {
    Debug::logWarning("RenderTexture depth " + std::to_string(depth) + " bits is not 0, 16 or 24; using 24");
    depth_ = 24;
  }
}

void RenderTexture::setSize(int width, int height) {
  width_ = clampSize(width);
  height_ = clampSize(height);
  // Runs even when the size is unchanged, so each call makes the back end re-create its buffers.
  release();
}

bool RenderTexture::create() {
  created_ = true;
  return true;
}

void RenderTexture::release() {
  created_ = false;
  ++generation_;
  ++version_;
}

}  // namespace hm
