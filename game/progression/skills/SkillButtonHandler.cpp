/*
 * Draws one skill of the row and reports its selection. SetSkill and Refresh pull level, cards and
 * lock state from GameData and the skill, while the select methods move the centre and keep the
 * selected flag. Selecting raises SkillSelected, but deselecting raises nothing, and this class
 * does not lower the other buttons itself.
 */
#include "game/progression/skills/SkillButtonHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/RarityConfig.h"

namespace hm::game {

namespace {
const Color kLockedGrey{0.7f, 0.7f, 0.7f, 1};
const Color kUpgradableFill{0.2f, 0.67f, 0.06f, 1};
const Color kProgressFill{0.1f, 0.5f, 0.8f, 1};
} // namespace

void SkillButtonHandler::awake() {
    // The row's buttons are copies of one template; each press must select its own copy.
    registerMessage("Select", [this](const std::string&) { Select(); });
    // The resting place that Deselect returns to; it is recorded before any tween has moved the
    // centre.
    if (Transform* c = CenterContainer.get()) _initialPosition = c->localPosition();
}

void SkillButtonHandler::SetSkill(Skill* s) {
    // The same skill is not redrawn, so a change in its level or cards needs a direct call to
    // Refresh.
    if (skill.get() == s) return;
    skill = s;
    Refresh();
}

void SkillButtonHandler::Refresh() {
    Skill* s = skill.get();
    GameData* gd = GameData::Instance();
    if (!s || !gd) return;
    const RaritySpecs* rarity = RarityConfig::getSpecs(s->UpgradePrices);
    const int level = gd->getSkillLevel(s->Id);
    const int levels = s->Levels();
    const int tokens = gd->getTokenCount(s->Id);
    const int required = rarity ? rarity->getRequiredTokensAtLevel(level) : 0;
    if (Image* icon = IconImage.get()) icon->setSprite(SpriteAtlas::get(s->Icon));
    // Levels count from zero: with 10 levels, level 9 is the last and is displayed as 10.
    const bool last = levels == level + 1;
    if (Text* t = ProgressText.get()) t->setText(last ? Localizer::text("VALUE_MAX") : std::to_string(tokens) + " / " + std::to_string(required));
    // The bar is full at the last level; otherwise 5 of 20 cards fill 0.25. A requirement of zero
    // gives an empty bar instead of a division by zero.
    if (Image* fill = ProgressBarFill.get()) fill->setFillAmount(last ? 1.0f : required > 0 ? static_cast<float>(tokens) / required : 0.0f);
    const bool locked = s->IsLocked();
    if (GameObject* lock = LockParent.get()) lock->setActive(locked);
    if (Text* t = ProgressText.get()) t->gameObject()->setActive(!locked);
    if (GameObject* bar = ProgressBar.get()) bar->setActive(!locked);
    if (Text* t = LevelText.get()) t->gameObject()->setActive(!locked);
    if (locked) {
        if (Text* t = LockedText.get()) t->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(s->GetRequiredRankNuber()));
        if (Image* icon = IconImage.get()) {
            icon->setColor(kLockedGrey);
        }
        if (Text* t = ProgressText.get()) t->setColor(kLockedGrey);
    } else {
        if (Image* icon = IconImage.get()) {
            // Undoes the grey tint left from a time when the button showed a locked skill.
            icon->setColor(Color::white());
        }
        if (Text* t = ProgressText.get()) t->setColor(Color::white());
        if (Text* t = LevelText.get()) t->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(level + 1));
    }
    if (Image* frame = RarityFrame.get(); frame && rarity) frame->setColor(rarity->DarkColour);
    // With 10 levels, level 8 can still be upgraded and level 9 cannot, however many cards there
    // are.
    _upgradable = tokens >= required && level < levels - 1;
    if (GameObject* mark = UpgradeNotification.get()) mark->setActive(_upgradable);
    if (Image* fill = ProgressBarFill.get()) fill->setColor(_upgradable ? kUpgradableFill : kProgressFill);
}

void SkillButtonHandler::ForceSelect() {
    // A running tween is stopped first, or the old and new moves would both drive the centre's
    // position.
    if (_motion) _motion->Kill();
    _motion = nullptr;
    if (Transform* c = CenterContainer.get()) _motion = tween::DOLocalMove(c, Vector3(0, kRaisedY, 0), 0.3f);
    _isSelected = true;
    SkillSelected.invoke(skill.get());
}

void SkillButtonHandler::Select() {
    // A second press on the selected button neither restarts the move nor repeats the event.
    if (!_isSelected) ForceSelect();
}

void SkillButtonHandler::Deselect() {
    if (!_isSelected) return;
    if (_motion) _motion->Kill();
    _motion = nullptr;
    // Goes back in half the time of the rise, 0.15 against 0.3 seconds.
    if (Transform* c = CenterContainer.get()) _motion = tween::DOLocalMove(c, _initialPosition, 0.15f);
    _isSelected = false;
}

void SkillButtonHandler::SetEquipped(bool equipped) {
    if (GameObject* circle = EquippedCircle.get()) circle->setActive(equipped);
}

} // namespace hm::game
