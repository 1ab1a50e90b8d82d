#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The runtime object inspector that "inspect" opens: its hierarchy and inspector views, kept
// across scene loads. The views are the debug window's scene browser: shown, the window opens on
// it; hidden, the window closes.
class RuntimeInspectorPanel : public Behaviour {
    HM_COMPONENT(RuntimeInspectorPanel)

public:
    Ref<GameObject> RuntimeHierarchy;
    Ref<GameObject> RuntimeInspector;

    // The hierarchy view to the opposite of its state, the inspector view to the same new state.
    void ToggleInspector();

protected:
    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void showBrowser(bool shown);
};

} // namespace hm::game
