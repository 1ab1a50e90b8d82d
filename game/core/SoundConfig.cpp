/*
 * Turns authored sound rows into playable ones. One step stores the mixer path and resolves the
 * group name of each row against that mixer; the other makes the pools and collects their audio
 * sources. Creation copies the resolved group into the sources, so a group resolved afterwards
 * does not reach sources that already exist.
 */
#include "game/core/SoundConfig.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"

namespace hm::game {

void SoundConfig::onCreated() {
    // A later sound table neither registers nor destroys itself: it simply stays out of use.
    if (hasInstance()) return;
    registerAsInstance();
    createPools();
    if (!pool) return;
    for (SoundSpecs& row : specs) {
        row.sources.clear();
        auto it = pool->find(static_cast<int>(row.id));
        if (it == pool->end()) continue;
        for (const Ref<GameObject>& entry : it->second) {
            GameObject* go = entry.get();
            if (!go) continue;
            auto* source = go->getComponent<AudioSource>();
            if (!source) {
                Debug::logError("Sound " + row.name + ": its pooled object has no audio source");
                continue;
            }
            // A row whose group was not resolved passes null here.
            source->setOutputAudioMixerGroup(row.audioMixerGroup.get());
            go->setActive(true);
            go->transform()->setParent(transform());
            row.sources.emplace_back(source);
        }
    }
}

void SoundConfig::readTableSettings(const JsonValue& table, const std::string& source) {
    audioMixerPath = ConfigJson::readPath(table, "audioMixer", source);
}

void SoundConfig::onSpecsEdited() {
    AudioMixer* mixer = audioMixerPath.empty() ? nullptr : Resources::load<AudioMixer>(audioMixerPath);
    if (!audioMixerPath.empty() && !mixer) Debug::logError("Sound table: no audio mixer at '" + audioMixerPath + "'");
    for (SoundSpecs& row : specs) {
        // A row that names no group is left alone and logs nothing.
        if (row.audioMixerGroupName.empty()) continue;
        auto groups = mixer ? mixer->findMatchingGroups(row.audioMixerGroupName) : std::vector<AudioMixerGroup*>{};
        if (groups.empty()) {
            Debug::logError("Sound " + row.name + ": no mixer group '" + row.audioMixerGroupName + "'");
            continue;
        }
        // Several groups may match one name; the first match wins.
        row.audioMixerGroup = groups.front();
    }
}

} // namespace hm::game
