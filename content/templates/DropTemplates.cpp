/*
 * Builds coins, a gem and a breakable supply crate out of primitive shapes and registers their
 * builders under resource paths. A builder makes a root object, hangs the shapes on it and then
 * adds the game components that give it its worth or its health. The coins share one builder
 * driven by a table, so another coin size is another row; the gem and the crate have builders of
 * their own.
 */
#include <string>

#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/CollectibleHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SupplyCrateHandler.h"

namespace hm::content {

namespace {

struct CoinLook {
    const char* path;
    const char* name;
    int worth;
    float size;
    const char* color;
};

// The three coin sizes: worth 1, 5 and 10, each a little larger and deeper gold.
const CoinLook kCoins[] = {
    {"Prefabs/3dCoinSmall", "3dCoinSmall", 1, 0.4f, "#F7D23A"},
    {"Prefabs/3dCoinMedium", "3dCoinMedium", 5, 0.55f, "#F2B81B"},
    {"Prefabs/3dCoinLarge", "3dCoinLarge", 10, 0.75f, "#E99A10"},
};

// Gives coins and gems their value and the pickup sound they share; the shapes stay the caller's
// business.
game::CollectibleHandler* addPickup(GameObject* root, game::GameCurrency currency, int worth) {
    auto* pickup = root->addComponent<game::CollectibleHandler>();
    pickup->currencyType = currency;
    pickup->currencyAmount = worth;
    pickup->pickupSoundId = game::SoundIds::SOUND_COLLECT_COIN;
    return pickup;
}

// A coin standing on its edge, so its spin reads from the play camera; a rim in a darker gold.
GameObject* buildCoin(const CoinLook& look) {
    GameObject* root = GameObject::create(look.name);
    const Color gold = colorFromHex(look.color);
    const Quaternion upright = Quaternion::euler(90, 0, 0);
    addShape(root, PrimitiveType::Cylinder, gold, {look.size, 0.07f, look.size}, {0, look.size * 0.5f, 0}, upright, "Coin");
    // The face is narrower than the coin but thicker, 0.09 against 0.07, so it stands out on both
    // sides instead of vanishing inside.
    addShape(root, PrimitiveType::Cylinder, Color(gold.r * 0.75f, gold.g * 0.75f, gold.b * 0.75f, 1.0f), {look.size * 0.62f, 0.09f, look.size * 0.62f},
             {0, look.size * 0.5f, 0}, upright, "Face");
    addPickup(root, game::GameCurrency::COINS, look.worth);
    return root;
}

GameObject* buildGem() {
    GameObject* root = GameObject::create("3dgem");
    addLook(root, Look::Diamond, colorFromHex("#2FD65A"), {0.45f, 0.55f, 0.45f});
    addPickup(root, game::GameCurrency::GEMS, 1);
    return root;
}

// A breakable supply crate: it takes a few shots, then scatters ammunition around itself.
GameObject* buildSupplyCrate() {
    GameObject* root = GameObject::create("SupplyCrate");
    GameObject* body = GameObject::create("SupplyContainer", root->transform());
    addShape(body, PrimitiveType::Cube, colorFromHex("#7A5A32"), {0.9f, 0.8f, 0.9f}, {0, 0.4f, 0});
    addShape(body, PrimitiveType::Cube, colorFromHex("#4E6B2F"), {0.94f, 0.14f, 0.94f}, {0, 0.55f, 0}, Quaternion::identity(),
             "Band");
    auto* box = root->addComponent<BoxCollider>();
    // Matches the body's cube: 0.8 high and centred at 0.4, it runs from the ground at 0 up to
    // 0.8. Change the two together.
    box->setSize({0.9f, 0.8f, 0.9f});
    box->setCenter({0, 0.4f, 0});
    auto* health = root->addComponent<game::HealthHandler>();
    health->type = game::HealthType::TYPE_NEUTRAL;
    health->healthBase = 30.0f;
    auto* crate = root->addComponent<game::SupplyCrateHandler>();
    crate->SupplyContainer = body;
    crate->AmmoDropPrefab = Resources::load<GameObject>("Pooled/AmmoPickup");
    crate->SpawnedAmmoCrates = 4;
    return root;
}

} // namespace

void registerDropTemplates() {
    // The lambda refers to the table row itself; kCoins has static storage, so the reference stays
    // valid after the loop has ended.
    for (const CoinLook& look : kCoins) Resources::registerTemplate(look.path, [&look] { return buildCoin(look); });
    Resources::registerTemplate("Prefabs/3dgem", [] { return buildGem(); });
    Resources::registerTemplate("Prefabs/SupplyCrate", [] { return buildSupplyCrate(); });
}

} // namespace hm::content
