#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Fields.h"

namespace hm::server {

// What a deployment of the service is told, read from a JSON file (`hollowmarch-server --config`,
// or backend-config.json beside the embedded service's storage):
//   {"cipherKey":"...","cipherPassword":"...","minGameVersion":"0.1.0",
//    "identitySecrets":{"1":"..."},"profanityWords":["..."],"schedule":"schedule.json"}
// Every key is optional. Secrets in here are never logged.
struct ServiceConfig {
    // The client's cipher configuration. When both are set, a client must prove it holds the same
    // pair at the start of every connection; when both are empty, any client is accepted.
    std::string cipherKey;
    std::string cipherPassword;
    // Clients older than this are turned away with "version too old"; empty accepts every version.
    // The operator's setting in storage (admin min-version) wins over this one.
    std::string minGameVersion;
    // Per network type (ENetworkType value): the secret the identity provider signs its access
    // tokens with. A network without a secret can be neither linked nor used to check in.
    std::map<int, std::string> identitySecrets;
    // Words the profanity check censors; empty uses the built-in list.
    std::vector<std::string> profanityWords;
    // The live-event schedule (server/Schedule.h) a fresh storage gets once, at its first start;
    // empty: none. A relative path in a configuration file is taken from the file's folder.
    std::string schedule;

    HM_FIELDS(cipherKey, cipherPassword, minGameVersion, identitySecrets, profanityWords, schedule)

    // None (with the reason in *error) when the text is not a valid configuration.
    static std::optional<ServiceConfig> fromJson(const std::string& text, std::string* error = nullptr);
    static std::optional<ServiceConfig> load(const std::string& path, std::string* error = nullptr);
    // The problems with the values ("" when none): both cipher values or neither, 16 ASCII
    // letters and digits each, identity secrets of at least 16 characters.
    std::string validate() const;
};

} // namespace hm::server
