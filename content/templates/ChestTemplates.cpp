// The skill card every chest view deals, and the bursts that go with each card rarity and with
// the coin tile.
#include <string>

#include "content/scenes/SceneUi.h"
#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/SkillCardHandler.h"

namespace hm::content {

namespace {

// The name does double duty: it ends the frame object's name and also the resource path of the
// matching burst, so renaming a rarity here changes the path its burst is registered under.
struct RarityLook {
    const char* name;
    Color frame;
    Color burst;
};
// Order matters: buildSkillCard pairs these rows by index with its list of frame fields, so the
// fourth row, GALACTIC, colours the frame stored in FrameLegendary.
const RarityLook kLooks[] = {
    {"COMMON", Color(0.62f, 0.66f, 0.70f, 1), Color(0.85f, 0.88f, 0.9f, 1)},
    {"RARE", Color(0.22f, 0.55f, 0.95f, 1), Color(0.45f, 0.75f, 1.0f, 1)},
    {"EPIC", Color(0.62f, 0.30f, 0.90f, 1), Color(0.80f, 0.50f, 1.0f, 1)},
    {"GALACTIC", Color(1.0f, 0.72f, 0.18f, 1), Color(1.0f, 0.86f, 0.35f, 1)},
};
// Shared by the currency frame, the amount badge's text and the two gold bursts, so a change here
// recolours all of them.
const Color kGold{1.0f, 0.84f, 0.31f, 1};

// Turns raycasts off so that decorative layers do not take pointer input meant for whatever holds
// the card.
Image* sprite(RectTransform* rect, const char* name, Color tint) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = false;
    return image;
}

// A card of 150 x 210: a rarity frame around a dark face with the icon, level, name, rarity and
// the card bar; an "x N" badge over the top corner and an arrow when an upgrade is ready.
GameObject* buildSkillCard() {
    RectTransform* root = RectTransform::create("SkillCard");
    root->setSizeDelta(Vector2(150, 210));
    // Added before the children so that each part can be stored in the handler's fields as it is
    // built.
    auto* card = root->gameObject()->addComponent<game::SkillCardHandler>();

    Image* glow = sprite(ui::place("Glow", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 260)), "Circle",
                         Color(1, 1, 1, 0.35f));
    card->Glow = glow;
    RectTransform* frames = ui::stretch("Frames", root);
    // Pointers to the handler's own fields, in the same order as kLooks, let one loop fill all
    // four; a new rarity needs an entry in both lists and a higher loop bound.
    Ref<GameObject>* targets[] = {&card->FrameCommon, &card->FrameRare, &card->FrameEpic, &card->FrameLegendary};
    for (int i = 0; i < 4; ++i) {
        Image* frame = sprite(ui::stretch(std::string("Frame") + kLooks[i].name, frames), "Card", kLooks[i].frame);
        *targets[i] = frame->gameObject();
    }
    Image* currency = sprite(ui::stretch("FrameCurrency", frames), "Card", kGold);
    card->FrameCurrency = currency->gameObject();
    // The four rarity frames are left active here, while the currency frame, the upgrade arrow and
    // the amount badge start hidden.
    currency->gameObject()->setActive(false);
    // The inset of 7 leaves the frame visible as a border: on the 150 x 210 card the face covers
    // 136 x 196.
    ui::panel(ui::stretch("Face", root, 7), Color(0.08f, 0.09f, 0.12f, 1))->raycastTarget = false;
    // A band of the rarity's colour behind the name: the frames' colours show through it.
    ui::panel(ui::place("NameBand", root, Vector2(0.5f, 0), Vector2(0, 66), Vector2(136, 48)), Color(1, 1, 1, 0.06f))
        ->raycastTarget = false;

    card->Icon = sprite(ui::place("Icon", root, Vector2(0.5f, 1), Vector2(0, -70), Vector2(84, 84)), "Skills",
                        Color::white());
    card->Icon->setPreserveAspect(true);
    card->LevelText = ui::label(ui::place("Level", root, Vector2(0, 1), Vector2(42, -18), Vector2(80, 26)), "", 17,
                                TextAnchor::MiddleLeft, false);
    card->NameText = ui::label(ui::place("Name", root, Vector2(0.5f, 0), Vector2(0, 78), Vector2(140, 30)), "", 18,
                               TextAnchor::MiddleCenter, false);
    card->RarityText = ui::label(ui::place("Rarity", root, Vector2(0.5f, 0), Vector2(0, 54), Vector2(140, 22)), "", 15,
                                 TextAnchor::MiddleCenter, false);

    RectTransform* progress = ui::place("UpgradeProgress", root, Vector2(0.5f, 0), Vector2(0, 24), Vector2(130, 26));
    ui::panel(progress, Color(0.03f, 0.03f, 0.05f, 1))->raycastTarget = false;
    Image* fill = ui::panel(ui::stretch("Fill", progress, 3), game::SkillCardHandler::kProgressFill);
    fill->raycastTarget = false;
    fill->setSprite(SpriteAtlas::get("White"));
    // With a horizontal fill, progress is shown by the image's fill amount, so the rect keeps its
    // size inside the bar's 3-unit margin.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    card->ProgressFill = fill;
    card->UpgradeProgress = progress->gameObject();
    // A child of the bar like the fill, and created after it, so the text lies over the fill and
    // switching UpgradeProgress off hides the whole bar.
    card->ProgressText = ui::label(ui::stretch("ProgressText", progress), "", 15, TextAnchor::MiddleCenter, false);

    Image* arrow = sprite(ui::place("UpgradeArrow", root, Vector2(1, 1), Vector2(-20, -20), Vector2(24, 26)), "Energy",
                          game::SkillCardHandler::kUpgradableFill);
    card->UpgradeArrow = arrow->gameObject();
    arrow->gameObject()->setActive(false);

    // The cards just won, over the top of the card.
    RectTransform* badge = ui::place("Amount", root, Vector2(0.5f, 1), Vector2(0, 30), Vector2(150, 64));
    // The label sits on the badge object itself, so that object must be activated before the
    // amount can be seen.
    Text* amount = ui::label(badge, "", 30, TextAnchor::MiddleCenter, false, kGold);
    card->AmountText = amount;
    badge->gameObject()->setActive(false);
    return root->gameObject();
}

// A short burst in the card's colours; it plays once when the card lands.
GameObject* buildCardBurst(const std::string& name, Color color) {
    GameObject* go = GameObject::create(name);
    auto* particles = go->addComponent<ParticleSystem>();
    particles->main.duration = 0.6f;
    particles->main.loop = false;
    particles->main.startLifetime = 0.7f;
    particles->main.startSpeed = 9.0f;
    particles->main.startSize = 0.6f;
    particles->main.startColor = color;
    // No continuous emission: all 24 particles come from the single burst at time 0 and live 0.7
    // seconds, slightly longer than the 0.6 second duration.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts.push_back(ParticleBurst(0.0f, 24.0f));
    return go;
}

} // namespace

void registerChestTemplates() {
    Resources::registerTemplate(game::ChestOpeningPanelHandler::kCardTemplatePath, [] { return buildSkillCard(); });
    for (const RarityLook& look : kLooks) {
        // The row named RARE, for example, registers
        // "Effects/Particles/CardOpeningParticles_RARE".
        const std::string path = std::string("Effects/Particles/CardOpeningParticles_") + look.name;
        const Color color = look.burst;
        // The colour is captured by value because the builder outlives this loop iteration; the
        // built objects share one name, and only the path tells the rarities apart.
        Resources::registerTemplate(path, [color] { return buildCardBurst("CardOpeningParticles", color); });
    }
    Resources::registerTemplate("Effects/Particles/CardOpeningParticles_Gold",
                                [] { return buildCardBurst("CardOpeningParticles", kGold); });
    // A card bought in the shop: the same burst at the interface's scale.
    Resources::registerTemplate("Effects/Particles/VFX_UI_Fireworks2", [] {
        // Speed and size are overridden after the build, while count, lifetime and duration stay
        // shared with the card bursts. At 160 units per second for 0.7 seconds a particle travels
        // up to about 112 units, against about 6.3 at the default speed of 9.
        GameObject* go = buildCardBurst("VFX_UI_Fireworks2", kGold);
        auto* particles = go->getComponent<ParticleSystem>();
        particles->main.startSpeed = 160.0f;
        particles->main.startSize = 9.0f;
        return go;
    });
}

} // namespace hm::content
