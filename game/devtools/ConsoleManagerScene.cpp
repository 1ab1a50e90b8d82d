// The scene, display and diagnostics commands of the developer command set.
#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/animation/Animation.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Profiler.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "game/core/TransitionManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/MemoryChecker.h"
#include "game/devtools/SVNRevision.h"
#include "game/devtools/TWConsole.h"
#include "game/enemies/EnemySpawner.h"
#include "game/mission/CameraFollow.h"
#include "game/mission/CameraMain.h"
#include "game/services/CPUInfo.h"
#include "game/services/QualityManager.h"

namespace hm::game {

namespace {

namespace fs = std::filesystem;

// The camera commands' names: "1" to "4" pick a named camera object, anything else the game's
// main camera.
const char* namedCamera(const std::string& which) {
    // The match is exact, with no trimming: "2" gives UICamera, while "2 " or an empty text falls
    // through to null, which the callers take as a request for the main camera.
    if (which == "1") return "Main Camera";
    if (which == "2") return "UICamera";
    if (which == "3") return "IngameUICamera";
    if (which == "4") return "ShadowPass";
    return nullptr;
}

// Throws instead of returning null, as mainCamera does, so the two camera commands need a single
// catch for a missing object, a missing camera component and a missing main camera. A new caller
// has to catch as well.
Camera* cameraOf(const char* objectName) {
    GameObject* go = GameObject::find(objectName);
    if (!go) throw std::runtime_error(std::string("no object named ") + objectName);
    auto* camera = go->getComponent<Camera>();
    if (!camera) throw std::runtime_error(std::string(objectName) + " has no camera");
    return camera;
}

Camera* mainCamera() {
    Camera* camera = CameraMain::main();
    if (!camera) throw std::runtime_error("there is no main camera");
    return camera;
}

// Writes the shortest text that reads back as the same float, so 12.5 becomes "12.5".
// std::to_chars adds no terminating zero, which is why the string is built from the start and end
// pointers; 32 characters are enough for any float in this form.
std::string floatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

std::string ConsoleManager::svnRev() {
    const std::string text = "Build revision: " + SVNRevision::GetRevision();
    HM_LOG(text);
    return text;
}

std::string ConsoleManager::logSpawners() {
    std::string text = "Enemy spawners:";
    int count = 0;
    for (EnemySpawner* spawner : findObjectsOfType<EnemySpawner>(true)) {
        ++count;
        text += "\n" + spawner->gameObject()->name() + (spawner->isActiveAndEnabled() ? " (active)" : " (inactive)");
    }
    text += "\n" + std::to_string(count) + " in all";
    HM_LOG(text);
    return text;
}

// The argument scales a fixed direction, so "2" puts the camera at (-20, 24, -20) from its target.
// Text that is not a number counts as 0 and makes the offset zero.
void ConsoleManager::camdist(const std::string& args) {
    const float distance = getFloatFromArgs(args);
    const Vector3 offset = Vector3(-10, 12, -10) * distance;
    if (GameObject* follow = GameObject::find("CameraFollowPlayer")) {
        if (auto* rig = follow->getComponent<VirtualCamera>()) rig->followOffset = offset;
        // Once an object with this name exists, the mission camera below is left alone, even if
        // the object carries no VirtualCamera.
        return;
    }
    // The mission camera follows by its own offsets.
    if (Camera* camera = CameraMain::main())
        if (auto* follow = camera->gameObject()->getComponent<CameraFollow>()) {
            follow->xOffset = offset.x;
            follow->yOffset = offset.y;
            follow->zOffset = offset.z;
        }
}

bool ConsoleManager::loadscene(const std::string& args) {
    const std::string name = Strings::trim(args);
    if (!SceneManager::isRegistered(name)) {
        Debug::logWarning("loadscene: there is no scene named '" + name + "'");
        return false;
    }
    SceneManager::loadScene(name, LoadSceneMode::Single);
    return true;
}

void ConsoleManager::openBaseBuilding() {
    // Without a TransitionManager the command does nothing and logs nothing.
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("BaseBuilding");
}

float ConsoleManager::memorycheck() {
    // The division runs in double and is narrowed only afterwards, so a large byte count isn't
    // rounded first. 157286400 bytes come out as 150.
    const float mebibytes = static_cast<float>(static_cast<double>(Profiler::totalAllocatedMemory()) / 1048576.0);
    Debug::logError(floatText(mebibytes));
    return mebibytes;
}

void ConsoleManager::turnOffCamera(const std::string& args) {
    try {
        const char* name = namedCamera(args);
        Camera* camera = name ? cameraOf(name) : mainCamera();
        // Remembered before the object is switched off, so that turnOnCamera can reach the camera
        // without finding its object by name. A failed lookup throws before this line and leaves
        // the earlier reference in place.
        cameraToTurnedOn = camera;
        // The whole object is deactivated, not just its camera component, so whatever else sits on
        // it is affected too.
        camera->gameObject()->setActive(false);
    } catch (const std::exception& e) {
        Debug::logError(std::string("Console Command ERROR - no camera on scene: ") + e.what());
    }
}

void ConsoleManager::turnOnCamera(const std::string& args) {
    try {
        const char* name = namedCamera(args);
        Camera* camera = nullptr;
        if (name) {
            // For a numbered camera the remembered reference is tried first; the lookup by name is
            // used only when that reference is empty.
            camera = cameraToTurnedOn.get();
            if (!camera) camera = cameraOf(name);
        } else {
            camera = mainCamera();
        }
        cameraToTurnedOn = camera;
        camera->gameObject()->setActive(true);
    } catch (const std::exception& e) {
        Debug::logError(std::string("Console Command ERROR - no camera on scene: ") + e.what());
    }
}

void ConsoleManager::setLowQuality() { QualityManager::SetQualitySettings(QualityManager::LOW_QUALITY); }

void ConsoleManager::setHighQuality() { QualityManager::SetQualitySettings(QualityManager::HIGH_QUALITY); }

// Switches the renderers found to the unlit shader and keeps the renderers in the two lists. The
// shaders they had before are not stored, so the lists alone can't bring the old look back.
void ConsoleManager::setUnlitMaterial() {
    Shader* unlit = Shader::find("Unlit/Texture");
    objectsOnTheScreen.clear();
    skinnedObjectsOnTheScreen.clear();
    for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
        objectsOnTheScreen.emplace_back(renderer);
        if (auto material = renderer->material()) material->setShader(unlit);
    }
    for (SkinnedMeshRenderer* renderer : findObjectsOfType<SkinnedMeshRenderer>()) {
        skinnedObjectsOnTheScreen.emplace_back(renderer);
        if (auto material = renderer->material()) material->setShader(unlit);
    }
}

void ConsoleManager::turnOffAnimations() {
    // Cleared first, so a repeated command rebuilds the list instead of adding the same animations
    // twice.
    animationsOfAllObjects.clear();
    for (Animation* animation : findObjectsOfType<Animation>()) {
        animationsOfAllObjects.emplace_back(animation);
        animation->setEnabled(false);
    }
}

void ConsoleManager::turnOnAnimations() {
    // With nothing recorded by turnOffAnimations, the list is filled from the current scene. It
    // isn't emptied afterwards, so a later call works on the same entries.
    if (animationsOfAllObjects.empty())
        for (Animation* animation : findObjectsOfType<Animation>()) animationsOfAllObjects.emplace_back(animation);
    // Only references are recorded, not whether an animation was enabled before, so every entry
    // that still resolves ends up enabled; empty references are skipped.
    for (const Ref<Animation>& ref : animationsOfAllObjects)
        if (Animation* animation = ref.get()) animation->setEnabled(true);
}

void ConsoleManager::setLowResolution() { QualityManager::SetLowResolution(true); }

void ConsoleManager::disable(const std::string& args) {
    // The name is used untrimmed, unlike in loadscene and dir, so a trailing blank counts as part
    // of it. No match means no effect and no message.
    if (GameObject* go = GameObject::find(args)) go->setActive(false);
}

void ConsoleManager::enable(const std::string& args) {
    if (GameObject* go = GameObject::find(args)) go->setActive(true);
}

// Text that is not a number counts as 0 here, so a typing error sets the time scale to 0.
void ConsoleManager::timeScale(const std::string& args) { Time::setTimeScale(getFloatFromArgs(args)); }

void ConsoleManager::fps(const std::string& args) { Application::setTargetFrameRate(getIntFromArgs(args)); }

void ConsoleManager::memchk() { (void)MemoryChecker::Spawn(); }

void ConsoleManager::cpuinfo() {
    CPUInfo::PrintCPUInfo();
    const CPUInfo::InfoData& info = CPUInfo::Info();
    HM_LOG("CPU count: " + std::to_string(info.CPUCount) + ", max frequency: " + std::to_string(info.CPUFreqHz) + " Hz");
}

std::optional<std::vector<std::string>> ConsoleManager::dir(const std::string& args) {
    // Only folders inside the data folder are listed: the argument is a developer's typing, and a
    // path that climbs out (or is absolute) must not show the rest of the device.
    std::error_code ec;
    // Resolves links and ".." in the root as well as in the target below, so the two can be
    // compared part by part.
    const fs::path root = fs::weakly_canonical(fs::path(Application::dataFolderPath()), ec);
    if (ec) {
        Debug::logError("dir: the data folder cannot be read");
        return std::nullopt;
    }
    const std::string relative = Strings::trim(args);
    const fs::path asked(relative);
    // Must come before the join: operator/ with an absolute right side drops the root and keeps
    // only that path.
    if (asked.is_absolute()) {
        Debug::logError("dir: '" + relative + "' is not a folder inside the data folder");
        return std::nullopt;
    }
    const fs::path target = fs::weakly_canonical(root / asked, ec);
    // Compares whole path parts, not characters. With root /data/app, the target /data/app/saves
    // uses up every root part and passes, while /data/app2 differs at its second name and is
    // refused, though a plain text prefix test would accept it.
    const auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (ec || rootEnd != root.end()) {
        Debug::logError("dir: '" + relative + "' is not a folder inside the data folder");
        return std::nullopt;
    }
    // weakly_canonical accepts paths that don't exist, so this is the check that catches a missing
    // folder or a plain file.
    if (!fs::is_directory(target, ec)) {
        Debug::logError("dir: there is no folder '" + relative + "' in the data folder");
        return std::nullopt;
    }
    // Sets give a sorted listing whatever order the file system reports: b.txt, save and a.txt
    // come out as a.txt, b.txt, save/.
    std::set<std::string> files;
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(target, ec)) {
        // A separate error code for each entry; one whose kind can't be read is listed among the
        // files.
        std::error_code kindError;
        if (entry.is_directory(kindError)) folders.insert(entry.path().filename().string() + "/");
        else files.insert(entry.path().filename().string());
    }
    std::vector<std::string> names(files.begin(), files.end());
    names.insert(names.end(), folders.begin(), folders.end());
    std::string text = "dir " + (relative.empty() ? std::string(".") : relative) + ":";
    for (const std::string& name : names) text += "\n" + name;
    HM_LOG(text);
    return names;
}

// Estimates texture memory from the main textures of mesh and skinned mesh renderers, at four
// bytes a pixel without regard to the real format or mipmaps. A 1024 by 1024 texture adds 4194304
// bytes, shown as 4096 kB.
std::string ConsoleManager::texmem() {
    std::set<const Texture*> seen;
    long long bytes = 0;
    auto count = [&](Renderer* renderer) {
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material) continue;
            const auto texture = material->mainTexture();
            // insert reports false for a texture already seen, so one shared by many materials is
            // counted once.
            if (!texture || !seen.insert(texture.get()).second) continue;
            // Starting with 4LL keeps the whole product in long long, so large sizes don't
            // overflow int.
            bytes += 4LL * texture->width() * texture->height();
        }
    };
    for (MeshRenderer* r : findObjectsOfType<MeshRenderer>()) count(r);
    for (SkinnedMeshRenderer* r : findObjectsOfType<SkinnedMeshRenderer>()) count(r);
    const std::string text = "Textures in use: " + std::to_string(seen.size()) + ", about " +
                             std::to_string(bytes / 1024) + " kB (RGBA)";
    HM_LOG(text);
    return text;
}

void ConsoleManager::explorer() {
    if (TWConsole* console = TWConsole::WakeUp()) console->ShowConsole();
}

void ConsoleManager::shadows(const std::string& args) {
    // Only the exact text "1" turns shadows on; an empty argument turns them off rather than
    // toggling them.
    QualitySettings::setShadows(args == "1" ? QualitySettings::HardAndSoft : ShadowQuality::Disable);
}

void ConsoleManager::inspect() {
    GameObject* inspector = Resources::loadTemplate(kRuntimeInspectorTemplate);
    if (!inspector) {
        Debug::logWarning(std::string("inspect: the build has no template ") + kRuntimeInspectorTemplate);
        return;
    }
    (void)instantiate(inspector);
}

} // namespace hm::game
