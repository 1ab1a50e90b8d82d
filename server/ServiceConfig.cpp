/*
 * Turns the JSON text of a deployment's settings into a checked ServiceConfig. load reads the file
 * and hands its text to fromJson, which parses it and then runs validate, so a config that comes
 * out of either has passed those checks. A failure comes back as nullopt, with the reason in
 * *error when the caller gave a pointer. Only load changes a value: it knows the file's folder,
 * against which a relative schedule path is resolved.
 */
#include "server/ServiceConfig.h"

#include "engine/app/Files.h"
#include "engine/text/Json.h"

#include <cctype>

namespace hm::server {
namespace {

bool isCipherText(const std::string& s) {
    if (s.size() != 16) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

std::string ServiceConfig::validate() const {
    if (cipherKey.empty() != cipherPassword.empty()) return "cipherKey and cipherPassword must be set together";
    if (!cipherKey.empty() && (!isCipherText(cipherKey) || !isCipherText(cipherPassword)))
        return "cipherKey and cipherPassword must be 16 ASCII letters or digits each";
    for (const auto& [network, secret] : identitySecrets) {
        if (network <= 0 || network > 255) return "identitySecrets has a key that is not a network type (1-255)";
        if (secret.size() < 16) return "identitySecrets entries must be at least 16 characters";
    }
    return {};
}

std::optional<ServiceConfig> ServiceConfig::fromJson(const std::string& text, std::string* error) {
    ServiceConfig config;
    std::string why;
    if (!Json::fromJson(text, config, &why)) {
        if (error) *error = "configuration is not valid JSON: " + why;
        return std::nullopt;
    }
    std::string problem = config.validate();
    if (!problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    return config;
}

std::optional<ServiceConfig> ServiceConfig::load(const std::string& path, std::string* error) {
    auto text = Files::readText(path);
    if (!text) {
        if (error) *error = "cannot read configuration file " + path;
        return std::nullopt;
    }
    auto config = fromJson(*text, error);
    if (config && !config->schedule.empty() && config->schedule.front() != '/') {
        std::string folder = Files::parentDir(path);
        // A schedule of "live.json" named in a file under /etc/hm is looked for in /etc/hm.
        if (!folder.empty()) config->schedule = Files::join(folder, config->schedule);
    }
    return config;
}

} // namespace hm::server
