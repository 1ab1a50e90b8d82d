/*
 * Caches the trimmed revision in one static string for all callers; a resource holding only white
 * space leaves it empty and is loaded again next time.
 */
#include "game/devtools/SVNRevision.h"

#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace hm::game {

std::string SVNRevision::GetRevision() {
    if (revision.empty())
        if (const TextAsset* text = Resources::loadText(kResourceName)) revision = Strings::trim(text->text);
    return revision;
}

std::string SVNRevision::versionLabel(const std::string& applicationVersion) {
    return Format::format("{0} r.{1}", applicationVersion, GetRevision());
}

} // namespace hm::game
