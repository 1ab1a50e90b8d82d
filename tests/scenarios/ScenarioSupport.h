#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"

namespace hm::game::scenario {

// The back-end manager's start-up as it goes once the social network is up: a client with its
// connection service, connected to the embedded back end, with profile sync switched on once it is
// connected. The scenarios run it when the manager has not started by itself a second after the
// social start-up.
inline void emulateBackEndStartUp() {
    QUORManager* manager = QUORManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* sdk = GameObject::create("SocialSDK")->addComponent<SocialSDK>();
    sdk->Initialize(ESCLogLevel::None, true);
    auto service = sdk->AttachService<DefaultConnectionService>();
    Ref<QUORManager> managerRef(manager);
    sdk->OnConnectionStateChanged.add([managerRef](EConnectionState state) {
        if (state == EConnectionState::Connected && managerRef) managerRef->IsProfileSyncFeaturesEnabled = true;
    });
    manager->ConnectionService = service;
    QUORManager::IsInitialized = true;
    service->Connect(13, "embedded", 1);
}

} // namespace hm::game::scenario
