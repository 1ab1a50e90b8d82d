#pragma once

#include <string>

namespace hm::game {

// The build's revision, which a build step writes into the text resource "SVN_Revision".
class SVNRevision {
public:
    SVNRevision() = delete;
    static constexpr const char* kResourceName = "SVN_Revision";

    // The resource's text without surrounding white space; empty while the resource is missing
    // (it is looked for again on the next call).
    static std::string GetRevision();
    // "{version} r.{revision}", the way the version label shows it.
    static std::string versionLabel(const std::string& applicationVersion);
    // Forgets the revision read (tests).
    static void resetForTests() { revision.clear(); }

private:
    static inline std::string revision;
};

} // namespace hm::game
