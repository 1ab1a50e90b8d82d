/*
 * Builds menu UI objects in code and registers a builder for each under a resource path.
 * registerMenuTemplates is the entry point: its lambdas call buildFlyingIcon or
 * buildRewardProgressBar, which assemble a hierarchy from placed (a positioned rectangle) and
 * image (a tinted picture on it). Each builder also adds a game component to its root, and the
 * bar's component receives pointers to the children it drives. Every call creates a new hierarchy
 * and returns its root.
 */
#include <string>

#include "content/templates/Templates.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/menus/topbar/RewardProgressBar.h"
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"

namespace hm::content {

namespace {

const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kTrack{0.06f, 0.07f, 0.09f, 1};
// Both marker colours tint the same Circle sprite, so a lit marker differs from an unlit one by
// colour alone.
const Color kMarker{0.20f, 0.22f, 0.27f, 1};
const Color kMarkerLit{0.86f, 0.36f, 0.16f, 1};

// An empty sprite name skips the atlas lookup, and the tint still applies. Raycasts are turned off
// so these decorative pictures don't intercept pointer input. The Image is returned for callers
// that need further setup, such as the fill.
Image* image(RectTransform* rect, const std::string& sprite, Color tint) {
    auto* img = rect->gameObject()->addComponent<Image>();
    if (!sprite.empty()) img->setSprite(SpriteAtlas::get(sprite));
    img->setColor(tint);
    img->raycastTarget = false;
    return img;
}

// Both anchors sit on the same point, so the rectangle doesn't stretch with its parent and size is
// its real size.
RectTransform* placed(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchor, anchor);
    r->setAnchoredPosition(position);
    r->setSizeDelta(size);
    return r;
}

// A small icon that flies to a menu counter: a glowing disc behind the sprite.
GameObject* buildFlyingIcon(const std::string& name, const std::string& sprite, Color tint) {
    RectTransform* root = RectTransform::create(name);
    root->setSizeDelta(Vector2(26, 26));
    // Created before the icon so that it draws behind it. At 34 units against 26, the glow shows 4
    // units past each edge, and its alpha is fixed at 0.35 whatever the tint's own alpha is.
    image(placed("Glow", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(34, 34)), "Circle",
          Color(tint.r, tint.g, tint.b, 0.35f));
    image(placed("Icon", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(26, 26)), sprite, tint);
    auto* flight = root->gameObject()->addComponent<game::ResourceFlyToTargetInMenuHandler>();
    flight->AnimationStageTime = 0.35f;
    flight->ScaleStep1 = 1.6f;
    flight->ScaleStep2 = 1.2f;
    flight->ScaleStep3 = 0.6f;
    return root->gameObject();
}

// A bar with up to five reward markers; each marker has its lit background, icon, amount, rank
// points line, checkmark and sparkle.
GameObject* buildRewardProgressBar() {
    RectTransform* root = RectTransform::create("RewardProgressBar");
    root->setSizeDelta(Vector2(600, 110));
    auto* bar = root->gameObject()->addComponent<game::RewardProgressBar>();
    bar->rewardIconCoins = SpriteAtlas::get("Coin");
    bar->rewardIconGems = SpriteAtlas::get("Gem");
    bar->rewardIconRankPoints = SpriteAtlas::get("Rank");
    RectTransform* track = placed("Track", root, Vector2(0, 0.5f), Vector2(300, -20), Vector2(600, 18));
    image(track, "", kTrack);
    // Uses the same rectangle as the track, so a full bar covers it exactly: 600 wide, centred 300
    // from the left edge, it spans 0 to 600.
    Image* fill = image(placed("Fill", root, Vector2(0, 0.5f), Vector2(300, -20), Vector2(600, 18)), "White", kGold);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    // The fill amount is a fraction from 0 to 1, so the bar starts empty.
    fill->setFillAmount(0);
    bar->fillbar = fill;
    for (int i = 0; i < 5; ++i) {
        RectTransform* marker = RectTransform::create("Reward" + std::to_string(i), root);
        marker->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        // With the pivot on the left edge, a marker's x is where its left side lies along the bar.
        // All five start at x = 0; this builder doesn't spread them out.
        marker->setPivot(Vector2(0, 0.5f));
        marker->setSizeDelta(Vector2(60, 60));
        marker->setAnchoredPosition(Vector2(0, 14));
        game::RewardProgressBar::RewardContainer c;
        c.rewardContainer = marker->gameObject();
        image(RectTransform::create("Frame", marker), "Circle", kMarker);
        Image* lit = image(placed("Lit", marker, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(60, 60)), "Circle", kMarkerLit);
        // Only the Image component is disabled, not its object, so lighting the marker means
        // enabling rewardBG.
        lit->setEnabled(false);
        c.rewardBG = lit;
        c.rewardIcon = image(placed("Icon", marker, Vector2(0.5f, 0.5f), Vector2(0, 4), Vector2(38, 38)), "Coin",
                             Color(1, 1, 1, 1));
        // Hangs from the marker's bottom edge, centred 10 units below it; at 90 wide it overhangs
        // the 60-unit marker by 15 on each side.
        RectTransform* amountRect = placed("Amount", marker, Vector2(0.5f, 0), Vector2(0, -10), Vector2(90, 24));
        auto* amount = amountRect->gameObject()->addComponent<Text>();
        amount->setFontSize(18);
        amount->setAlignment(TextAnchor::MiddleCenter);
        amount->raycastTarget = false;
        c.rewardAmount = amount;
        RectTransform* points = placed("RankPoints", marker, Vector2(0.5f, 1), Vector2(0, 14), Vector2(120, 22));
        auto* pointsText = points->gameObject()->addComponent<Text>();
        pointsText->setFontSize(15);
        pointsText->setAlignment(TextAnchor::MiddleCenter);
        pointsText->setColor(kGold);
        // The line starts hidden even though ShowRankPoints is true; the flag alone doesn't
        // activate the object here.
        points->gameObject()->setActive(false);
        c.ShowRankPoints = true;
        c.RankPointsTextRef = pointsText;
        RectTransform* check = placed("Checkmark", marker, Vector2(1, 0), Vector2(-8, 8), Vector2(26, 26));
        image(check, "Checkmark", Color(0.4f, 0.95f, 0.45f, 1));
        check->gameObject()->setActive(false);
        c.checkmark = check->gameObject();
        GameObject* sparkle = GameObject::create("Sparkle", marker);
        auto* particles = sparkle->addComponent<ParticleSystem>();
        // A particle travels about 24 units (40 per second for 0.6 s), and at 12 per second
        // roughly 7 are alive at once.
        particles->main.startLifetime = 0.6f;
        particles->main.startSpeed = 40.0f;
        particles->main.startSize = 6.0f;
        particles->main.startColor = kGold;
        particles->emission.rateOverTime = 12.0f;
        sparkle->setActive(false);
        c.archievedParticle = sparkle;
        // push_back stores a copy, so every field of c must be set before this line. Entry i
        // matches the child named "Reward" plus i.
        bar->rewardContainers.push_back(c);
    }
    return root->gameObject();
}

} // namespace

void registerMenuTemplates() {
    Resources::registerTemplate("Prefabs/UI/XpToken", [] { return buildFlyingIcon("XpToken", "Star", kGold); });
    Resources::registerTemplate("Prefabs/UI/KeyIconA", [] {
        // A white tint leaves the key sprite's own colours unchanged, whereas the XpToken star is
        // tinted gold.
        return buildFlyingIcon("KeyIconA", "KeyBronze", Color(1, 1, 1, 1));
    });
    Resources::registerTemplate("Prefabs/UI/KeyIconB", [] {
        return buildFlyingIcon("KeyIconB", "KeySilver", Color(1, 1, 1, 1));
    });
    Resources::registerTemplate("Prefabs/UI/KeyIconC", [] {
        return buildFlyingIcon("KeyIconC", "KeyGold", Color(1, 1, 1, 1));
    });
    Resources::registerTemplate("Prefabs/UI/RewardProgressBar", [] { return buildRewardProgressBar(); });
}

} // namespace hm::content
