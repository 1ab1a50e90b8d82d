#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The small views of the mission details popup: a tab button, an objective row, the reward
// icon and an enemy row.

class MissionDetailsPaginationButton : public Behaviour {
    HM_COMPONENT(MissionDetailsPaginationButton)

public:
    Event<> onPaginationSelected;
    Ref<Button> button;
    std::string selectedSprite = "TabSelected";

    void OnSelected() { onPaginationSelected.invoke(); }
    // A selected tab shows its selected picture and cannot be pressed.
    void SetSelected(bool selected);
    bool isSelected() const { return _selected; }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _selected = false;
    std::shared_ptr<Sprite> _ownSprite;
};

class MissionDetailsObjective : public Behaviour {
    HM_COMPONENT(MissionDetailsObjective)

public:
    Ref<Text> objectiveName;
    void SetObjectiveName(const std::string& name) {
        if (objectiveName) objectiveName->setText(name);
    }

protected:
    bool usesFrameUpdates() const override { return false; }
};

class MissionDetailsPopupRewardIcon : public Behaviour {
    HM_COMPONENT(MissionDetailsPopupRewardIcon)

public:
    Ref<Text> countText;
    void SetCount(int count) {
        if (countText) countText->setText("+" + std::to_string(count));
    }

protected:
    bool usesFrameUpdates() const override { return false; }
};

class MissionDetailsZombiePreview : public Behaviour {
    HM_COMPONENT(MissionDetailsZombiePreview)

public:
    Ref<RawImage> zombieIcon;
    Ref<Text> zombieText;
    // An empty portrait leaves the picture blank.
    void SetEnemy(const std::shared_ptr<Texture>& portrait, const std::string& name);

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
