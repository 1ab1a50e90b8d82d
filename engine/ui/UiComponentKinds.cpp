/*
 * Answers which UI roles a component or a whole object has, as a bit mask. uiKindsOfObject ORs the
 * masks of the object's components and keeps the result on the object until componentsVersion()
 * differs from the version stored with it. uiKindsOf looks a component up by concrete type in a
 * shared table, so the dynamic_casts in classify run only when a type first appears.
 */
#include "engine/ui/UiComponentKinds.h"

#include <typeinfo>
#include <cstdint>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace hm {

namespace {
// Bits add up: a type that is both a Graphic and an ILayoutElement gets at least 16 | 64 = 80.
unsigned classify(const Component* c) {
  unsigned k = 0;
  if (dynamic_cast<const Canvas*>(c)) k |= kUiCanvas;
  if (dynamic_cast<const CanvasGroup*>(c)) k |= kUiCanvasGroup;
  if (dynamic_cast<const Mask*>(c)) k |= kUiMask;
  if (dynamic_cast<const RectMask2D*>(c)) k |= kUiRectMask;
  if (dynamic_cast<const Graphic*>(c)) k |= kUiGraphic;
  if (dynamic_cast<const GraphicRaycaster*>(c)) k |= kUiRaycaster;
  if (dynamic_cast<const ILayoutElement*>(c)) k |= kUiLayoutElement;
  if (dynamic_cast<const ILayoutController*>(c)) k |= kUiLayoutController;
  if (dynamic_cast<const ILayoutGroup*>(c)) k |= kUiLayoutGroup;
  if (dynamic_cast<const ILayoutSelfController*>(c)) k |= kUiLayoutSelfController;
  if (dynamic_cast<const ILayoutIgnorer*>(c)) k |= kUiLayoutIgnorer;
  if (dynamic_cast<const ParticleSystem*>(c)) k |= kUiParticles;
  return k;
}

// Concrete type -> kinds, open addressing on the type's address: the UI pass asks this for every
// component of thousands of objects each frame, so a lookup is one probe, no hashing.
struct KindTable {
  struct Slot {
    const std::type_info* type = nullptr;
    unsigned kinds = 0;
  };
  std::vector<Slot> slots = std::vector<Slot>(64);
  size_t used = 0;

  // Returns the key's slot, or the empty slot where it belongs. The mask needs a power-of-two
  // size, and a missing key ends the loop only because some slot is free.
  static size_t probe(const std::vector<Slot>& t, const std::type_info* key) {
    const size_t mask = t.size() - 1;
    size_t i = (reinterpret_cast<std::uintptr_t>(key) >> 4) & mask;
    while (t[i].type && t[i].type != key) i = (i + 1) & mask;
    return i;
  }
};
}  // namespace

unsigned uiKindsOf(const Component* c) {
  // Needed before typeid, which throws on a dereferenced null pointer.
  if (!c) return 0;
  // Main thread only, like the rest of the UI.
  static KindTable table;
  const std::type_info* type = &typeid(*c);
  size_t i = KindTable::probe(table.slots, type);
  if (table.slots[i].type) return table.slots[i].kinds;
  const unsigned k = classify(c);
  // Keeps the table at most half full: with 64 slots, the 33rd type gives 66 > 64 and doubles it
  // to 128.
  if ((table.used + 1) * 2 > table.slots.size()) {
    std::vector<KindTable::Slot> grown(table.slots.size() * 2);
    for (const auto& s : table.slots)
      if (s.type) grown[KindTable::probe(grown, s.type)] = s;
    table.slots.swap(grown);
    // The larger mask moves entries, so the index found earlier no longer holds.
    i = KindTable::probe(table.slots, type);
  }
  table.slots[i] = {type, k};
  ++table.used;
  return k;
}

unsigned uiKindsOfObject(const GameObject* go) {
  if (go->componentSummaryVersion != go->componentsVersion()) {
    unsigned kinds = 0;
    for (const auto& c : go->components()) kinds |= uiKindsOf(c.get());
    go->componentSummary = kinds;
    go->componentSummaryVersion = go->componentsVersion();
  }
  return go->componentSummary;
}

}  // namespace hm
