#include "content/scenes/LiveEventKeyChest.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/liveevents/KeysChestRewardUIHandler.h"
#include "game/progression/LiveEventChestPopupHandler.h"

namespace hm::content {

namespace {
const Color kGold{1.0f, 0.84f, 0.31f, 1};
const Color kInset{0.07f, 0.08f, 0.10f, 0.92f};
} // namespace

game::KeysChestRewardUIHandler* buildLiveEventKeyChest(Transform* liveEventsPanel, Transform* dialogs,
                                                       game::ChestOpeningPanelHandler* opening) {
    RectTransform* root = ui::place("KeyChest", liveEventsPanel, Vector2(1, 0), Vector2(-200, 120), Vector2(340, 150));
    Image* frame = ui::panel(root, kInset);
    auto* tap = root->gameObject()->addComponent<Button>();
    tap->setTargetGraphic(frame);
    root->gameObject()->setActive(false);
    auto* view = root->gameObject()->addComponent<game::KeysChestRewardUIHandler>();
    tap->onClick.addListener(view, &game::KeysChestRewardUIHandler::ClaimClicked);

    RectTransform* elements = ui::stretch("ChestElements", root);
    view->ChestElementsWrapper = elements->gameObject();
    ui::label(ui::place("Title", elements, Vector2(0.5f, 1), Vector2(0, -18), Vector2(320, 28)), "LE_KEY_CHEST", 22,
              TextAnchor::MiddleCenter, true, kGold);
    view->ChestImageRef = ui::picture(elements, "Chest", "ChestLegendary", Vector2(0, 0.5f), Vector2(70, -12), Vector2(100, 100));
    const char* keys[] = {"KeyBronze", "KeySilver", "KeyGold"};
    Ref<Text>* labels[] = {&view->KeyAValueTextRef, &view->KeyBValueTextRef, &view->KeyCValueTextRef};
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = ui::place("Keys" + std::string(1, static_cast<char>('A' + i)), elements, Vector2(0, 1),
                                       Vector2(220, -58 - 32.0f * static_cast<float>(i)), Vector2(170, 30));
        ui::picture(row, "Icon", keys[i], Vector2(0, 0.5f), Vector2(14, 0), Vector2(26, 26));
        Text* label = ui::label(ui::place("Value", row, Vector2(0, 0.5f), Vector2(96, 0), Vector2(120, 28)), "", 22,
                                TextAnchor::MiddleLeft, false);
        *labels[i] = label;
    }
    view->ClaimNotification = ui::label(ui::place("Claim", root, Vector2(1, 1), Vector2(-40, -18), Vector2(70, 26)),
                                        "LE_CLAIM", 20, TextAnchor::MiddleCenter, true, Color(0.4f, 0.9f, 0.45f, 1))
                                  ->gameObject();
    view->InfoNotification = ui::label(ui::place("Info", root, Vector2(1, 1), Vector2(-24, -18), Vector2(30, 26)), "i",
                                       22, TextAnchor::MiddleCenter, false, kGold)
                                 ->gameObject();
    RectTransform* loading = ui::place("Loading", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 40));
    ui::label(loading, "LOADING", 22, TextAnchor::MiddleCenter, true);
    loading->gameObject()->setActive(false);
    view->LoadingCircle = loading->gameObject();
    view->ChestOpeningPanelHandlerRef = opening;
    if (dialogs)
        if (Transform* popup = dialogs->find("LiveEventChestPopup"))
            view->LiveEventChestPopupHandlerRef = popup->gameObject()->getComponent<game::LiveEventChestPopupHandler>();
    root->gameObject()->setActive(true);
    return view;
}

} // namespace hm::content
