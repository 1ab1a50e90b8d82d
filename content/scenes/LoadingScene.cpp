/*
 * Builds the first screen and, ahead of it, the services that stay alive for the rest of the run.
 * The service objects come first, then the camera, the canvas with its title and progress bar,
 * then the popups, and last a controller object whose components drive the start. The pieces are
 * joined by plain pointers: the loading flow receives the popups and the advertisement manager,
 * and the progress bar receives the flow. What a pointer refers to must therefore be created
 * before the line that hands it over.
 */
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/backend/QUORManager.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/CoreServices.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/LoadingProgressBar.h"
#include "game/core/MainThreadExecManager.h"
#include "game/core/TransitionManager.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FirstInterstitial.h"
#include "game/services/DeviceMemoryVerification.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SocialManager.h"
#include "game/devtools/ConsoleManager.h"

namespace hm::content {

namespace {

// The transition manager carries its own full-screen fade above every other canvas, so the fade
// goes with it across scene loads.
void transitionManager() {
    GameObject* go = GameObject::create("TransitionManager");
    auto* manager = go->addComponent<game::TransitionManager>();
    Transform* fadeCanvas = ui::canvas("TransitionCanvas", 1000, go->transform());
    RectTransform* fade = ui::stretch("FadeImage", fadeCanvas);
    Image* image = ui::panel(fade, Color(0, 0, 0, 1));
    // The image is opaque black on a canvas of order 1000, so left active it would hide the
    // loading screen from the first frame.
    fade->gameObject()->setActive(false);
    manager->fadeImage = image;
}

// The attribution SDK's account key is a setting of the build, not of the code.
std::string attributionDevKey() {
    auto text = Resources::readContentFile("resources/Platform/AttributionSettings.json");
    auto json = text ? Json::parse(*text) : std::nullopt;
    // An absent file, text that does not parse, a root that is not an object and a DevKey that is
    // not a string all end here. The tests run left to right, so the key is looked up only in a
    // real object. The empty result is still handed to the integration.
    if (!json || !json->is_object() || !(*json)["DevKey"].is_string()) {
        Debug::logError("LoadingScene: no \"DevKey\" in Platform/AttributionSettings.json; installs stay unattributed");
        return {};
    }
    return (*json)["DevKey"].get<std::string>();
}

} // namespace

void buildLoadingScene() {
    // The process-wide services live from the first scene on; later copies destroy themselves.
    game::createCoreServices();
    game::ConsoleManager::create();
    registerTemplates();
    createConfigTables();
    createSoundService();
    GameObject::create("MainThreadExecManager")->addComponent<game::MainThreadExecManager>();
    GameObject::create("AndroidBackButtonManager")->addComponent<game::AndroidBackButtonManager>();
    transitionManager();
    ui::fadeOverlays();
    GameObject::create("QUORManager")->addComponent<game::QUORManager>();
    GameObject::create("SocialManager")->addComponent<game::SocialManager>();
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();
    // Switched on by the loading flow when it leaves.
    GameObject* ads = GameObject::create("AdvertisementManager");
    auto* adsManager = ads->addComponent<game::AdvertisementManager>();
    // The interstitial rules go with the controller: they must hear every scene load.
    ads->addComponent<game::FirstInterstitial>();
    ads->addComponent<game::BackFromGameplayInterstitial>();
    // The object goes off only after its three components are attached. The flow receives
    // adsManager further down and reaches this inactive object through it.
    ads->setActive(false);
    GameObject* attribution = GameObject::create(game::TWAppsFlyer::AppsFlyerIntegration::kObjectName);
    auto* appsFlyer = attribution->addComponent<game::TWAppsFlyer::AppsFlyerIntegration>();
    appsFlyer->DevKey = attributionDevKey();
    appsFlyer->AndroidPackageName = Application::identifier();
    GameObject::create("PushNotificationsManager")->addComponent<game::PushNotificationsManager>();

    ui::cameraAndLight("Loading", Color(0.05f, 0.05f, 0.07f, 1));
    ui::eventSystem();

    Transform* canvas = ui::canvas("LoadingCanvas", 0);
    ui::panel(ui::stretch("Background", canvas), Color(0.07f, 0.08f, 0.10f, 1));
    ui::label(ui::place("Title", canvas, Vector2(0.5f, 0.5f), Vector2(0, 120), Vector2(1000, 120)), "GAME_TITLE", 84,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    ui::label(ui::place("Subtitle", canvas, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(1000, 50)), "LOADING", 28,
              TextAnchor::MiddleCenter, true);

    RectTransform* bar = ui::place("ProgressBar", canvas, Vector2(0.5f, 0), Vector2(0, 110), Vector2(820, 28));
    ui::panel(bar, Color(0.18f, 0.19f, 0.22f, 1));
    Image* fill = ui::panel(ui::stretch("Fill", bar, 4), ui::kAccent);
    // A filled image shows only the share given by its fill amount, here growing horizontally from
    // origin 0. It starts at 0, so the bar is empty until LoadingProgressBar, which gets this
    // image at the end, moves it.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillOrigin(0);
    fill->setFillAmount(0);

    // Dialogs above the loading screen.
    Transform* dialogs = ui::canvas("PopupCanvas", 100);
    // Order 100 puts the dialogs over the loading canvas at 0 and under the transition fade at
    // 1000. One general popup serves both the loading flow and the connection watcher, while
    // consent has a popup of its own.
    game::PopupHandler* popup = ui::popup(dialogs);
    game::PopupHandlerGDPR* consent = ui::consentPopup(dialogs);

    GameObject* controller = GameObject::create("LoadSceneChange");
    auto* memory = controller->addComponent<game::DeviceMemoryVerification>();
    auto* flow = controller->addComponent<game::LoadSceneChange>();
    flow->popupHandler = popup;
    flow->popupHandlerGDPR = consent;
    flow->adsManager = adsManager;
    // The listener is attached while the scene is being built; an event raised before this line
    // would find nobody to show the popup.
    memory->OnInsufficientMemory.add(flow, &game::LoadSceneChange::ShowLowMemoryPopup);
    // Tells the player when the device is offline while the start waits for the back end.
    auto* watcher = controller->addComponent<game::CheckInternetConnection>();
    watcher->noConnectionPopup = popup;

    auto* progress = bar->gameObject()->addComponent<game::LoadingProgressBar>();
    progress->loadSceneChange = flow;
    progress->fillImage = fill;
}

} // namespace hm::content
