#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// The run HUD's centre text with its background: the mode's start description and the wave texts.
// CenterInfo animates it.
class CenterInfoHandler : public Behaviour {
    HM_COMPONENT(CenterInfoHandler)

public:
    Ref<Transform> textTransform;
    Ref<Image> backgroundImage;
    std::vector<Ref<Text>> textsToModify;
    Ref<Text> plainText;
    Ref<CanvasGroup> parentCanvasGroup;

    void Show() { gameObject()->setActive(true); }
    void Hide() { gameObject()->setActive(false); }
    void ChangeText(const std::string& text);
    Transform* GetTextTransform() const { return textTransform.get(); }
    Image* GetBackgroundImage() const { return backgroundImage.get(); }
    CanvasGroup* GetParentCanvasGroup() const { return parentCanvasGroup.get(); }
    // What the labels show now.
    std::string shownText() const;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
