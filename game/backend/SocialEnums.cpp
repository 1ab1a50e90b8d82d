/*
 * Turns the back-end enums into text through one shared template; a value that enumToName has no
 * name for becomes "Unknown".
 */
#include "game/backend/SocialEnums.h"

namespace hm::game {
namespace {

template <class E>
std::string nameOf(E value) {
    auto name = enumToName(value);
    return name ? std::string(*name) : "Unknown";
}

} // namespace

std::string toString(EConnectionState state) { return nameOf(state); }
std::string toString(ESocialEvent event) { return nameOf(event); }
std::string toString(EErrorType error) { return nameOf(error); }

} // namespace hm::game
