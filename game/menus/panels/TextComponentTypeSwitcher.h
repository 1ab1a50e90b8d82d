#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace hm::game {

// Shows an element's rich-text labels, or its plain labels in the languages whose script the
// rich-text font cannot draw. The language is read once, when the component is made.
class TextComponentTypeSwitcher : public Behaviour {
    HM_COMPONENT(TextComponentTypeSwitcher)

public:
    std::vector<Ref<Text>> richTextLabels;
    std::vector<Ref<Text>> plainTextLabels;
    std::vector<std::string> asianLangsPrefixes{"zhCN", "zhHK", "ko", "ja"};
    bool isAsianLanguage = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    static void show(const std::vector<Ref<Text>>& labels, bool on);
};

} // namespace hm::game
