#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace hm::game {

// The stack of back-key actions of the open popups. Its top is mirrored into GameData's back-key
// action, which the popups and the menu run first when the key goes down. Every scene load,
// additive ones included, empties it: popups that stay open across a load lose their entry.
class AndroidBackButtonManager : public Behaviour {
    HM_COMPONENT(AndroidBackButtonManager)

public:
    static AndroidBackButtonManager* Instance();

    // Used as a stack: the last entry is the top.
    std::vector<Callback<>> AndroidBackButtonQue;

    // With an action: pushes it and makes it the back-key action. With none: pops the top (when
    // there is one) and makes the new top, or none, the back-key action.
    void SetAndroidBackButton(Callback<> action);
    void ClearAndroidBackButton();

protected:
    void awake() override;
    void onEnable() override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    void onSceneLoaded(Scene scene, LoadSceneMode mode);
    void mirrorTop();
    void unsubscribe();

    bool _isInstance = false;
    bool _subscribed = false;
};

} // namespace hm::game
