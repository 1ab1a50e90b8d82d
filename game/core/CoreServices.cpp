#include "game/core/CoreServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/mission/CameraMain.h"
#include "game/mission/LevelInfo.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

void createCoreServices() {
    // Analytics first: the profile hub reads remote defaults while it wakes. Inside a scene
    // builder both wake with the scene and move themselves to the persistent scene.
    if (!SWRVE::Instance()) {
        GameObject* go = GameObject::create("SWRVE");
        if (!platform::AnalyticsSDK::instance()) go->addComponent<platform::AnalyticsSDK>();
        go->addComponent<SWRVE>();
    }
    if (!GameData::Instance()) GameObject::create("GameData")->addComponent<GameData>();
    // The combat-object registry lives for the whole process so that actors of every mission
    // find it on their first frame; a copy made before the first one started removes itself.
    if (!LevelInfo::Instance()) GameObject::create("LevelInfo")->addComponent<LevelInfo>();
    // The main camera of every scene, kept at hand for world-to-screen code.
    if (!CameraMain::instance()) GameObject::create("CameraMain")->addComponent<CameraMain>();
}

} // namespace hm::game
