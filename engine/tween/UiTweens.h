#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

// Tween shortcuts on UI elements, sprites and materials. Like the transform shortcuts each one
// targets the element it animates and dies quietly with it; a null element logs an error and
// returns a tween that does nothing.
namespace hm {
class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
}  // namespace hm

namespace hm::tween {

// Alpha of a graphic's colour (Image, Text, RawImage...).
TweenPtr DOFade(Graphic* g, float endAlpha, float duration);
TweenPtr DOColor(Graphic* g, Color end, float duration);
TweenPtr DOFade(CanvasGroup* g, float endAlpha, float duration);
TweenPtr DOFillAmount(Image* image, float end, float duration);
TweenPtr DOAnchorPos(RectTransform* r, Vector2 end, float duration, bool snapping = false);
TweenPtr DOAnchorPosX(RectTransform* r, float end, float duration, bool snapping = false);
TweenPtr DOAnchorPosY(RectTransform* r, float end, float duration, bool snapping = false);
TweenPtr DOSizeDelta(RectTransform* r, Vector2 end, float duration, bool snapping = false);
TweenPtr DOColor(SpriteRenderer* s, Color end, float duration);
TweenPtr DOFade(SpriteRenderer* s, float endAlpha, float duration);
// Material colour and float properties ("_Color" unless named).
TweenPtr DOColor(Material* m, Color end, float duration);
TweenPtr DOColor(Material* m, Color end, const std::string& property, float duration);
TweenPtr DOFade(Material* m, float endAlpha, float duration);
TweenPtr DOFade(Material* m, float endAlpha, const std::string& property, float duration);
TweenPtr DOFloat(Material* m, float end, const std::string& property, float duration);

}  // namespace hm::tween
