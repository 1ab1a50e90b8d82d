/*
 * Reads a character row's attachment list, which the plain field list does not cover, and resolves
 * each template path to a loaded template.
 */
#include "game/core/CharacterSpecs.h"

#include "engine/core/Resources.h"
#include "game/core/ConfigJson.h"

namespace hm::game {

void CharacterSpecs::readResources(const JsonValue& row, const std::string& where) {
    auto it = row.find("CharacterAttachments");
    if (it == row.end()) return;
    if (!it->is_array()) {
        ConfigJson::logBadValue(where, "CharacterAttachments", *it);
        return;
    }
    // Cleared only once the value is known to be an array, so an unreadable one leaves the earlier
    // list alone.
    CharacterAttachments.clear();
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            ConfigJson::logBadValue(where, "CharacterAttachments", entry);
            continue;
        }
        CharacterAttachment a;
        const std::string path = ConfigJson::readPath(entry, "Attachment", where);
        if (!path.empty()) {
            a.Attachment = Resources::loadTemplate(path);
            // The entry is still added with an empty Attachment, so users of the list must check
            // it.
            if (!a.Attachment) Debug::logError(where + ": no attachment template at '" + path + "'");
        }
        a.AttachTransformName = ConfigJson::readPath(entry, "AttachTransformName", where);
        CharacterAttachments.push_back(std::move(a));
    }
}

} // namespace hm::game
