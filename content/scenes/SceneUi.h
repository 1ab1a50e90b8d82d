#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/popups/PopupHandlerGDPR.h"

namespace hm {
class Light;
class ParticleSystem;
}
namespace hm::game {
class LightweightMaskTimer;
}

namespace hm::content {

// Small builders shared by the scene builders: canvases, labels, buttons and the two dialogs. All
// of them create their objects in the scene being built.
namespace ui {

// The palette of the game's screens.
// Windows are opaque: nothing behind a dialog or a screen shows through its panel.
inline const Color kPanel{0.10f, 0.11f, 0.13f, 1};
inline const Color kBackdrop{0, 0, 0, 0.6f};
inline const Color kAccent{0.86f, 0.36f, 0.16f, 1};
inline const Color kButton{0.22f, 0.24f, 0.28f, 1};
inline const Color kText{0.95f, 0.95f, 0.92f, 1};

// A screen-space canvas scaled from a 1280 x 720 layout, with its raycaster.
Transform* canvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
// Stretched over the parent, inset by `inset` on every side.
RectTransform* stretch(const std::string& name, Transform* parent, float inset = 0);
// A rect of `size` at `position`, anchored at `anchor` of the parent (pivot centred).
RectTransform* place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
Image* panel(RectTransform* rect, Color color);
// A label that shows `textOrId`; with `localise` the text is an id the label localises itself.
Text* label(RectTransform* rect, const std::string& textOrId, int fontSize, TextAnchor alignment, bool localise,
            Color color = kText);
// A button with a label child; the label is returned through `labelOut` when given.
Button* button(RectTransform* rect, const std::string& textOrId, bool localise, Color color,
               Text** labelOut = nullptr);
// A picture of a listed sprite (see content/art) in a rect placed as place() places it; it lets
// taps through.
Image* picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size, Color tint = Color::white());
// A label in a rect placed as place() places it.
Text* text(Transform* parent, const std::string& name, const std::string& textOrId, bool localise, Vector2 anchor,
           Vector2 position, Vector2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
           Color color = kText);
// A countdown of separate labels packed side by side (every element of a mask, days to
// hundredths), so an element the mask leaves out leaves no gap; `partWidth` is each label's
// starting width.
game::LightweightMaskTimer* maskTimer(RectTransform* rect, const std::string& mask, int fontSize, Color color,
                                      TextAnchor alignment = TextAnchor::MiddleCenter, float partWidth = 20);
// How an interface effect looks, in canvas units: particles born on a circle of `radius` (the
// whole disc with `fromWholeDisc`) flying outward at `speed` (inward when negative), fading out
// and shrinking to `endSize` of their size over their life.
struct ParticleLook {
    Color color{1, 1, 1, 1};
    Color colorB{1, 1, 1, 1};  // a second colour each particle picks between (same as color: one)
    float size = 10;
    float sizeMax = 10;
    float speed = 60;
    float speedMax = 60;
    float lifetime = 0.8f;
    float radius = 10;
    bool fromWholeDisc = true;
    float rate = 0;         // per second while playing
    int burst = 0;          // at once when played
    bool loop = true;
    float endSize = 1;
    float spin = 0;         // degrees per second, either way
};
// An interface particle effect under `parent` at `position` (from the parent's centre), stopped
// until its handler plays it; drawn by the canvas it sits in.
ParticleSystem* particles(Transform* parent, const std::string& name, Vector2 position, const ParticleLook& look);
// The camera, a light and the event system every scene needs.
void cameraAndLight(const std::string& prefix, Color background);
// A point light named `name` under `parent`, at `localPosition` from it.
Light* pointLight(Transform* parent, const std::string& name, Vector3 localPosition, Color color, float range,
                  float intensity);
// A named primitive placed in the world with its own colour (scenery of the shell scenes).
void coloredPrimitive(PrimitiveType type, const std::string& name, Vector3 position, Vector3 scale, Color color);
void eventSystem();

// The shared modal dialog under `canvasRoot`, closed (inactive), with its issue report.
game::PopupHandler* popup(Transform* canvasRoot, const std::string& name = "Popup");
// The dialog's window, buttons and input around a handler (or a handler's subclass) on a stretched,
// not yet built object; leaves it closed.
void popupWindow(game::PopupHandler* handler);
// The privacy-consent dialog under `canvasRoot`, closed.
game::PopupHandlerGDPR* consentPopup(Transform* canvasRoot);

// The two full-screen overlays that block input while the game waits on an ad or on the store
// (AdFadeManager, FadeManager). They outlive the scene; copies a later scene builds destroy themselves.
void fadeOverlays();

} // namespace ui
} // namespace hm::content
