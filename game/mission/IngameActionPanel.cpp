/*
 * Reads the control scheme from GameData, finds the layout object named for it and applies that
 * object's rectangles to the action buttons, child by child in index order. The same pass runs at
 * start and again on each "updateLayout" message, so the message needs no content. The aim stick's
 * wrapper and the movement stick's area are set in that pass too.
 */
#include "game/mission/IngameActionPanel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::game {

void IngameActionPanel::awake() {
    registerMessage("updateLayout", [this](const std::string&) { updateLayout(); });
}

void IngameActionPanel::start() {
    updateLayout();
    if (GameData* gd = GameData::Instance()) gd->setRootWindowOnStack(gameObject());
}

const char* IngameActionPanel::layoutName(ControlsType type) {
    switch (type) {
    case ControlsType::CONTROLS_STICK_ATTACK_BUTTON: return "LayoutStickAttackButton";
    case ControlsType::CONTROLS_STICK_AUTO_ATTACK: return "LayoutStickAutoAttack";
    // CONTROLS_TAP lands here, as does any value other than the two stick schemes, so the name is
    // never null.
    default: return "LayoutTapToMove";
    }
}

GameObject* IngameActionPanel::layoutTemplate(ControlsType type) const {
    const char* name = layoutName(type);
    if (GameObject* own = Utils::findGameObjectRecursively(const_cast<IngameActionPanel*>(this)->gameObject(), name)) return own;
    return GameObject::find(name);
}

void IngameActionPanel::CopyRectTransform(GameObject* destination, GameObject* source) {
    auto* to = destination ? dynamic_cast<RectTransform*>(destination->transform()) : nullptr;
    auto* from = source ? dynamic_cast<RectTransform*>(source->transform()) : nullptr;
    if (!to || !from) return;
    // The position goes last because it is measured from the anchors and pivot set before it.
    to->setAnchors(from->anchorMin(), from->anchorMax());
    to->setPivot(from->pivot());
    to->setSizeDelta(from->sizeDelta());
    to->setAnchoredPosition(from->anchoredPosition());
}

void IngameActionPanel::updateLayout() {
    GameData* gd = GameData::Instance();
    // Without GameData the panel falls back to the tap scheme.
    const ControlsType type = gd ? gd->getControlsType() : ControlsType::CONTROLS_TAP;
    const bool stick = type == ControlsType::CONTROLS_STICK_ATTACK_BUTTON || type == ControlsType::CONTROLS_STICK_AUTO_ATTACK;
    if (GameObject* buttons = actionButtons.get())
        if (GameObject* layout = layoutTemplate(type)) {
            CopyRectTransform(buttons, layout);
            Transform* own = buttons->transform();
            Transform* model = layout->transform();
            // Buttons and model children pair by index. With 6 buttons and 4 model children, the
            // last two buttons keep the rectangles they had.
            const int n = std::min(own->childCount(), model->childCount());
            for (int i = 0; i < n; ++i) {
                GameObject* child = own->getChild(i)->gameObject();
                LayoutElement* element = child->getComponent<LayoutElement>();
                if (!element) element = child->addComponent<LayoutElement>();
                // In the stick schemes a button opts out of automatic layout, which would
                // otherwise move it off the rectangle copied next.
                element->setIgnoreLayout(stick);
                CopyRectTransform(child, model->getChild(i)->gameObject());
            }
            TargetAimJoystickHandler* aim = TargetAimJoystickHandler::Instance();
            if (GameObject* wrapper = aim ? aim->GetParentWrapperObject() : nullptr) {
                // The fifth child has index 4, hence the count check. A layout with fewer children
                // parks the aim stick far off screen instead of deactivating it.
                if (model->childCount() >= 5) wrapper->transform()->setPosition(model->getChild(4)->position());
                else wrapper->transform()->setPosition(Vector3(kOffScreen, 0, 0));
            }
        }
    if (GameObject* placer = joystickPlacer.get()) placer->setActive(type != ControlsType::CONTROLS_TAP);
}

} // namespace hm::game
