/*
 * Builds a button for each displayed skill on wake, tracks which one is selected and shows that
 * skill in the model view, the details and the locked panel. The selection is stored in
 * onSkillSelected, which the buttons' SkillSelected event calls, and refresh then redraws
 * everything from it. Start and later enables choose the skill to show, the arrows step through
 * the buttons, and buying a locked skill ends in the same refresh.
 */
#include "game/progression/skills/SkillsPanelHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Strings.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/skills/SkillDetailsHandler.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// Empty entries are dropped here, so awake can use each skill without a null check. The stable
// sort keeps the set order among equal ranks: ranks 5, 1, 5 become 1, then the first 5, then the
// second.
std::vector<Ref<Skill>> SkillsPanelHandler::getOrderedSkills() const {
    std::vector<Ref<Skill>> ordered;
    for (const auto& s : DisplayedSkills)
        if (s) ordered.push_back(s);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ref<Skill>& a, const Ref<Skill>& b) {
        return a->GetRequiredRankNuber() < b->GetRequiredRankNuber();
    });
    return ordered;
}

float SkillsPanelHandler::getContentWidth() const { return buttonsSpacing * static_cast<float>(skillButtonHandlers.size()); }

// Each button sits in the middle of its own slot: at a spacing of 130 the x positions are 65, 195,
// 325. The y position is left as it was.
void SkillsPanelHandler::layoutSkillButtons() {
    for (std::size_t i = 0; i < skillButtonHandlers.size(); ++i) {
        SkillButtonHandler* button = skillButtonHandlers[i].get();
        auto* rect = button ? dynamic_cast<RectTransform*>(button->transform()) : nullptr;
        if (rect) rect->setAnchoredPosition(Vector2(buttonsSpacing * static_cast<float>(i) + buttonsSpacing / 2, rect->anchoredPosition().y));
    }
}

// The preAwake hook runs before the skills are ordered, so a derived panel can still change
// DisplayedSkills there.
void SkillsPanelHandler::awake() {
    preAwake();
    DisplayedSkills = getOrderedSkills();
    SkillButtonHandler* templ = ButtonTemplate.get();
    if (!templ) return;
    _scrollContent = dynamic_cast<RectTransform*>(templ->transform()->parent());
    for (std::size_t i = 0; i < DisplayedSkills.size(); ++i) {
        // The template itself serves as the first button; copies are made only for the skills
        // after it.
        SkillButtonHandler* button = templ;
        if (i > 0) {
            GameObject* copy = instantiate(templ->gameObject(), templ->transform()->parent());
            button = copy->getComponent<SkillButtonHandler>();
        }
        if (!button) continue;
        button->SetSkill(DisplayedSkills[i].get());
        button->gameObject()->setName(DisplayedSkills[i]->Id);
        button->SkillSelected.add(this, &SkillsPanelHandler::onSkillSelected);
        skillButtonHandlers.emplace_back(button);
    }
    // With no skills the template has nothing to show, so it is hidden.
    if (DisplayedSkills.empty()) templ->gameObject()->setActive(false);
    RectTransform* content = _scrollContent.get();
    if (!content) return;
    const float width = getContentWidth();
    content->setSizeDelta(Vector2(width, content->sizeDelta().y));
    layoutSkillButtons();
    auto* viewport = dynamic_cast<RectTransform*>(content->parent());
    // When the whole row fits, scrolling is turned off and the row is centred: five buttons at 130
    // are 650 wide, so a viewport of 1000 shifts them by 175. The flag also stops onEnable from
    // moving the row back to 0.
    if (viewport && viewport->rect().width >= width) {
        _isScrollDisabled = true;
        if (ScrollRect* scroll = viewport->gameObject()->getComponentInParent<ScrollRect>()) scroll->setEnabled(false);
        content->setAnchoredPosition(Vector2((viewport->rect().width - width) / 2, 0));
    }
}

// Until the flag is set here onEnable does nothing, so the first selection is made once, by start.
// The closing refresh updates the buttons even when no skill got selected.
void SkillsPanelHandler::start() {
    selectSkillToShow();
    _isInitialized = true;
    refresh();
}

void SkillsPanelHandler::onEnable() {
    if (!_isInitialized) return;
    selectSkillToShow();
    if (!_isScrollDisabled)
        if (RectTransform* content = _scrollContent.get()) content->setAnchoredPosition(Vector2(0, 0));
}

// SkillIdToShow works for one showing only. An id that no button carries selects nothing and is
// cleared all the same, which leaves the earlier selection in place.
void SkillsPanelHandler::selectSkillToShow() {
    if (Strings::trim(SkillIdToShow).empty()) {
        selectDefaultSkill(false);
        return;
    }
    selectSkillById(SkillIdToShow);
    SkillIdToShow.clear();
}

// The base panel ignores the scroll flag and takes the first button, that is, the skill with the
// lowest required rank.
void SkillsPanelHandler::selectDefaultSkill(bool) {
    if (!skillButtonHandlers.empty())
        if (SkillButtonHandler* first = skillButtonHandlers[0].get()) first->ForceSelect();
}

void SkillsPanelHandler::selectSkillById(const std::string& skillId) {
    for (auto& b : skillButtonHandlers)
        if (SkillButtonHandler* button = b.get(); button && button->GetSkill() && button->GetSkill()->Id == skillId)
            button->ForceSelect();
}

void SkillsPanelHandler::onSkillSelected(Skill* skill) {
    _selectedSkill = skill;
    refresh();
}

GameObject* SkillsPanelHandler::GetSkillButton(const Skill* skill) const {
    for (const auto& b : skillButtonHandlers)
        if (SkillButtonHandler* button = b.get(); button && button->GetSkill() == skill) return button->gameObject();
    return nullptr;
}

// The buttons are updated first, with or without a selection; the rest needs a selected skill. The
// index is found anew each time and stays -1 when no button holds the selected skill, which also
// stops the arrows.
void SkillsPanelHandler::refresh() {
    Skill* selected = _selectedSkill.get();
    _selectedSkillIndex = -1;
    for (std::size_t i = 0; i < skillButtonHandlers.size(); ++i) {
        SkillButtonHandler* button = skillButtonHandlers[i].get();
        if (!button) continue;
        button->Refresh();
        button->SetEquipped(isSkillEquipped(button->GetSkill()));
        if (selected && button->GetSkill() == selected) _selectedSkillIndex = static_cast<int>(i);
        else button->Deselect();
    }
    if (!selected) return;
    GameData* gd = GameData::Instance();
    const bool locked = selected->IsLocked();
    const bool upgradable = selected->CanSkillBeUpgraded();
    for (auto& b : DisableableButtons)
        if (DisableableButton* button = b.get()) button->SetState(!locked);
    if (GameObject* mark = UpgradeNotification.get()) mark->setActive(upgradable);
    if (Skills3DPreviewManager* manager = Skills3dManager.get()) {
        // The rotator has to reach the preview before SetSkill, because the preview points its
        // rotator at the new model during that call.
        if (Skills3DPreview* preview = manager->preview()) preview->SetInputRotator(ObjectInputRotator.get());
        manager->SetSkill(selected);
        manager->ActivateSkillChangedEffect();
    }
    if (SkillDetailsHandler* details = SkillDetailsHandlerRef.get()) details->SetSkill(selected);
    if (GameObject* lockedPanel = LockedSkillPanel.get()) lockedPanel->setActive(locked);
    // Hidden first and shown again below only when the skill is locked though its rank is reached.
    if (GameObject* claim = ClaimButton.get()) claim->setActive(false);
    if (!locked || !gd) return;
    const int rank = selected->GetRequiredRankNuber();
    if (Text* info = LockedSkillInfo.get()) info->setText(Strings::replace(Localizer::text("UNLOCK_AT_LEVEL"), "{0}", std::to_string(rank)));
    // For a skill of rank 5, a player at level 3 sees the unlock text and, if the skill has a
    // price, the buy button; at level 5 the text is emptied and the claim button takes its place.
    if (gd->getPlayerLevel() < rank) {
        if (GameObject* unlock = UnlockButton.get()) unlock->setActive(selected->BuyCost != 0);
    } else {
        // The rank is reached but its reward not claimed yet: the ranks screen grants it.
        if (Text* info = LockedSkillInfo.get()) info->setText("");
        if (GameObject* claim = ClaimButton.get()) claim->setActive(true);
        if (GameObject* unlock = UnlockButton.get()) unlock->setActive(false);
    }
    if (Text* cost = UnlockCostText.get()) cost->setText(std::to_string(selected->BuyCost));
    if (Image* icon = UnlockCostIcon.get()) icon->setSprite(SpriteAtlas::get(selected->IsBoughtWithGems() ? "Gem" : "Coin"));
}

void SkillsPanelHandler::UnlockSkillClicked() {
    Skill* selected = _selectedSkill.get();
    GameData* gd = GameData::Instance();
    if (!selected || !gd) return;
    const bool gems = selected->BuyCurrency == Skill::kGems;
    const int balance = gems ? gd->getGems() : gd->getCoins();
    // Too small a balance changes nothing and reports only the shortfall: a cost of 50 with 30 in
    // hand passes on 20.
    if (balance < selected->BuyCost) {
        if (gems) gd->notEnoughGemsForPurchase(selected->BuyCost - balance);
        else gd->notEnoughCoinsForPurchase(selected->BuyCost - balance);
        return;
    }
    if (gems) gd->spendGems(selected->BuyCost);
    else gd->spendCoins(selected->BuyCost);
    // The id goes into both lists, and the payment and the purchase are written by the same save
    // before the panel is redrawn.
    gd->AddBoughtSkillId(selected->Id);
    gd->AddBoughtBeforeUnlockSkillId(selected->Id);
    gd->savePlayerData();
    refresh();
    onSkillSelected(selected);
    const SkillCategory* category = selected->Category.get();
    SWRVE::SendPurchase((category ? category->ResourcePrefix : std::string()) + selected->Id + "_Unlock",
                        gems ? "HC" : "SC", selected->BuyCost, 1);
    startContextualTutorial();
}

void SkillsPanelHandler::ClaimSkillClicked() {
    MenuPanelsManager* panels = PanelsManager.get();
    if (panels && RanksPanel) panels->ChangeActivePanel(RanksPanel.get());
}

// Steps wrap around at both ends. The extra + n is needed because % keeps the sign in C++: with 5
// buttons, -1 from index 0 gives -1, then 4, while +1 from index 4 gives 0.
void SkillsPanelHandler::moveSelection(int step) {
    const int n = static_cast<int>(skillButtonHandlers.size());
    if (_selectedSkillIndex == -1 || n == 0) return;
    const int index = ((_selectedSkillIndex + step) % n + n) % n;
    SkillButtonHandler* button = skillButtonHandlers[static_cast<std::size_t>(index)].get();
    if (!button) return;
    button->ForceSelect();
    if (ScrollToObjectHandler* scroll = ScrollToObject.get())
        if (auto* rect = dynamic_cast<RectTransform*>(button->transform())) scroll->ScrollHorizontally(rect);
}

void SkillsPanelHandler::LeftArrowButtonClicked() { moveSelection(-1); }
void SkillsPanelHandler::RightArrowButtonClicked() { moveSelection(1); }

// Either button may be null, for a panel that has only one of them.
void SkillsPanelHandler::showEquipState(DisableableButton* equip, DisableableButton* equippedMark, bool equipped,
                                        bool locked) {
    if (equip) {
        equip->gameObject()->setActive(!equipped);
        equip->SetState(!equipped && !locked);
    }
    if (equippedMark) equippedMark->gameObject()->setActive(equipped);
}

} // namespace hm::game
