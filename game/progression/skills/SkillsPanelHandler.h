#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/previews/ObjectInputRotator.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/topbar/TopBarHandler.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/progression/skills/SkillButtonHandler.h"
#include "game/progression/skills/SkillDetailsHandler.h"
#include "game/progression/skills/Skills3DPreviewManager.h"

namespace hm::game {

// A row of skills ordered by the rank that unlocks them, the selected one's model, details and
// upgrade, and for a locked skill its unlock rank with a buy-before-unlock or a claim button. The
// characters and gear panels build on it.
class SkillsPanelHandler : public Behaviour {
    HM_COMPONENT(SkillsPanelHandler)

public:
    Ref<SkillButtonHandler> ButtonTemplate;
    std::vector<Ref<Skill>> DisplayedSkills;
    std::vector<Ref<DisableableButton>> DisableableButtons;
    Ref<Skills3DPreviewManager> Skills3dManager;
    Ref<::hm::game::ObjectInputRotator> ObjectInputRotator;
    Ref<GameObject> UpgradeNotification;
    Ref<GameObject> LockedSkillPanel;
    Ref<Text> LockedSkillInfo;
    Ref<Text> UnlockCostText;
    Ref<Image> UnlockCostIcon;
    Ref<GameObject> UnlockButton;
    Ref<GameObject> ClaimButton;
    Ref<SkillDetailsHandler> SkillDetailsHandlerRef;
    Ref<TopBarHandler> TopBarHandlerRef;
    Ref<ScrollToObjectHandler> ScrollToObject;
    Ref<MenuPanelsManager> PanelsManager;
    Ref<MenuPanel> RanksPanel;
    // Selected by the next showing of the panel, then cleared (the deep links set it).
    std::string SkillIdToShow;
    float buttonsSpacing = 130;

    GameObject* GetSkillButton(const Skill* skill) const;
    virtual void refresh();
    void LeftArrowButtonClicked();
    void RightArrowButtonClicked();
    void UnlockSkillClicked();
    void ClaimSkillClicked();

    Skill* selectedSkill() const { return _selectedSkill.get(); }
    int selectedSkillIndex() const { return _selectedSkillIndex; }
    bool isScrollDisabled() const { return _isScrollDisabled; }
    const std::vector<Ref<SkillButtonHandler>>& buttons() const { return skillButtonHandlers; }
    RectTransform* scrollContent() const { return _scrollContent.get(); }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

    virtual void preAwake() {}
    virtual void layoutSkillButtons();
    virtual float getContentWidth() const;
    virtual std::vector<Ref<Skill>> getOrderedSkills() const;
    virtual void onSkillSelected(Skill* skill);
    virtual void selectDefaultSkill(bool shouldScrollToSkill);
    virtual void selectSkillById(const std::string& skillId);
    virtual bool isSkillEquipped(const Skill*) const { return false; }
    // The equip button while the selection is not equipped (pressable unless it is locked), the
    // equipped mark while it is.
    static void showEquipState(DisableableButton* equip, DisableableButton* equippedMark, bool equipped, bool locked);
    virtual void startContextualTutorial() {}

    bool isInitialized() const { return _isInitialized; }
    void selectSkillToShow();

    std::vector<Ref<SkillButtonHandler>> skillButtonHandlers;

private:
    Ref<RectTransform> _scrollContent;
    Ref<Skill> _selectedSkill;
    int _selectedSkillIndex = -1;
    bool _isInitialized = false;
    bool _isScrollDisabled = false;
    void moveSelection(int step);
};

} // namespace hm::game
