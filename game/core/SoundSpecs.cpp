/*
 * Loads a row's clips and mixer group name, and hands out its sources in rotation.
 */
#include "game/core/SoundSpecs.h"

#include "engine/app/Debug.h"
#include "game/core/ConfigJson.h"

namespace hm::game {

void SoundSpecs::readResources(const JsonValue& row, const std::string& where) {
    if (row.contains("sounds")) {
        // Without the key the present clips stay; with it they are replaced, minus those that fail
        // to load.
        sounds.clear();
        for (const std::string& path : ConfigJson::readPathList(row, "sounds", where)) {
            AudioClip* clip = AudioClip::load(path);
            if (clip) sounds.emplace_back(clip);
            else Debug::logError(where + ": no audio clip at '" + path + "'");
        }
    }
    audioMixerGroupName = ConfigJson::readPath(row, "audioMixerGroup", where);
}

AudioSource* SoundSpecs::getSource(AudioClip* clip) {
    if (sources.empty()) return nullptr;
    // Advances before use: three sources from index 0 come out as 1, 2, 0.
    _currentIndex += 1;
    if (_currentIndex < 0 || static_cast<std::size_t>(_currentIndex) >= sources.size()) _currentIndex = 0;
    AudioSource* source = sources[static_cast<std::size_t>(_currentIndex)].get();
    if (source) source->setClip(clip);
    return source;
}

} // namespace hm::game
