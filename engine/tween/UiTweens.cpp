/*
 * Builds ready-made tweens for UI graphics, sprites and materials. Each shortcut wraps a property
 * of its object in a getter and a setter, and bindTween makes the tweener and ties its lifetime to
 * that object. The getter runs when the tween leaves its delay, so the start value is the one
 * found then, and the setter runs on each render. Nothing here stops an earlier tween on the same
 * property: if two run together, the one stepped last in a frame wins.
 */
#include "engine/tween/UiTweens.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hm::tween {

namespace {
template <class T>
std::shared_ptr<Tweener<T>> bindTween(Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                                 float duration) {
  // The lambdas hold raw pointers, so guard is what keeps render from calling the setter on a
  // destroyed object. SetTarget makes the tween findable by object, and a later SetTarget by the
  // caller leaves guard in place. Setting both after create is in time, as the first step comes in
  // a later frame.
  auto tw = Tweener<T>::create(std::move(get), std::move(set), end, duration);
  tw->guard = target;
  tw->SetTarget(target);
  return tw;
}
}  // namespace

TweenPtr DOFade(Graphic* g, float endAlpha, float duration) {
  if (!g) return detail::nullTween("DOFade");
  // T is spelled out because it can't be deduced from a lambda. The setter rereads the color on
  // each write and replaces only alpha, so RGB changes made meanwhile survive.
  return bindTween<float>(
      g, [g] { return g->color().a; }, [g](const float& a) { g->setColor(g->color().withAlpha(a)); }, endAlpha,
      duration);
}

TweenPtr DOColor(Graphic* g, Color end, float duration) {
  if (!g) return detail::nullTween("DOColor");
  // This writes alpha as well, so it competes with a DOFade running on the same graphic.
  return bindTween<Color>(
      g, [g] { return g->color(); }, [g](const Color& c) { g->setColor(c); }, end, duration);
}

TweenPtr DOFade(CanvasGroup* g, float endAlpha, float duration) {
  if (!g) return detail::nullTween("DOFade");
  return bindTween<float>(
      g, [g] { return g->alpha(); }, [g](const float& a) { g->setAlpha(a); }, endAlpha, duration);
}

TweenPtr DOFillAmount(Image* image, float end, float duration) {
  if (!image) return detail::nullTween("DOFillAmount");
  // The value is not clamped here: going from 0 to 1, an ease that overshoots to 1.1 hands 1.1 to
  // setFillAmount.
  return bindTween<float>(
      image, [image] { return image->fillAmount(); }, [image](const float& v) { image->setFillAmount(v); }, end,
      duration);
}

TweenPtr DOAnchorPos(RectTransform* r, Vector2 end, float duration, bool snapping) {
  if (!r) return detail::nullTween("DOAnchorPos");
  auto tw = bindTween<Vector2>(
      r, [r] { return r->anchoredPosition(); }, [r](const Vector2& v) { r->setAnchoredPosition(v); }, end, duration);
  // snapping belongs to Tweener, so it must be set before the pointer is returned as a plain
  // TweenPtr. It rounds only what is written, not the stored start and end, so 10.4 is shown as 10
  // while the motion stays exact.
  tw->snapping = snapping;
  return tw;
}

TweenPtr DOAnchorPosX(RectTransform* r, float end, float duration, bool snapping) {
  if (!r) return detail::nullTween("DOAnchorPosX");
  // The other axis is read at write time, so an X and a Y tween can run together with their own
  // eases and durations.
  auto tw = bindTween<float>(
      r, [r] { return r->anchoredPosition().x; },
      [r](const float& x) { r->setAnchoredPosition(Vector2(x, r->anchoredPosition().y)); }, end, duration);
  tw->snapping = snapping;
  return tw;
}

TweenPtr DOAnchorPosY(RectTransform* r, float end, float duration, bool snapping) {
  if (!r) return detail::nullTween("DOAnchorPosY");
  auto tw = bindTween<float>(
      r, [r] { return r->anchoredPosition().y; },
      [r](const float& y) { r->setAnchoredPosition(Vector2(r->anchoredPosition().x, y)); }, end, duration);
  tw->snapping = snapping;
  return tw;
}

TweenPtr DOSizeDelta(RectTransform* r, Vector2 end, float duration, bool snapping) {
  if (!r) return detail::nullTween("DOSizeDelta");
  auto tw = bindTween<Vector2>(
      r, [r] { return r->sizeDelta(); }, [r](const Vector2& v) { r->setSizeDelta(v); }, end, duration);
  tw->snapping = snapping;
  return tw;
}

TweenPtr DOColor(SpriteRenderer* s, Color end, float duration) {
  if (!s) return detail::nullTween("DOColor");
  return bindTween<Color>(
      s, [s] { return s->color(); }, [s](const Color& c) { s->setColor(c); }, end, duration);
}

TweenPtr DOFade(SpriteRenderer* s, float endAlpha, float duration) {
  if (!s) return detail::nullTween("DOFade");
  return bindTween<float>(
      s, [s] { return s->color().a; }, [s](const float& a) { s->setColor(s->color().withAlpha(a)); }, endAlpha,
      duration);
}

TweenPtr DOColor(Material* m, Color end, float duration) { return DOColor(m, end, "_Color", duration); }

TweenPtr DOColor(Material* m, Color end, const std::string& property, float duration) {
  if (!m) return detail::nullTween("DOColor");
  // Both lambdas copy the property name, since the caller's string, such as the temporary made
  // from "_Color", is gone before the first step.
  return bindTween<Color>(
      m, [m, property] { return m->getColor(property); }, [m, property](const Color& c) { m->setColor(property, c); },
      end, duration);
}

TweenPtr DOFade(Material* m, float endAlpha, float duration) { return DOFade(m, endAlpha, "_Color", duration); }

TweenPtr DOFade(Material* m, float endAlpha, const std::string& property, float duration) {
  if (!m) return detail::nullTween("DOFade");
  // With SetRelative the end is an offset: alpha 0.25 and endAlpha 0.5 end at 0.75.
  return bindTween<float>(
      m, [m, property] { return m->getColor(property).a; },
      [m, property](const float& a) { m->setColor(property, m->getColor(property).withAlpha(a)); }, endAlpha,
      duration);
}

TweenPtr DOFloat(Material* m, float end, const std::string& property, float duration) {
  if (!m) return detail::nullTween("DOFloat");
  return bindTween<float>(
      m, [m, property] { return m->getFloat(property); }, [m, property](const float& v) { m->setFloat(property, v); },
      end, duration);
}

}  // namespace hm::tween
