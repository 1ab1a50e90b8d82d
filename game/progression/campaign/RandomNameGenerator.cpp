/*
 * Seeds, then draws once per non-empty list in prefix, mid, postfix order, so editing a list can
 * change the name a seed gives.
 */
#include "game/progression/campaign/RandomNameGenerator.h"

#include "engine/math/Random.h"

namespace hm::game {

std::string RandomNameGenerator::GetRandomName(int seed) const {
    Random::initState(seed);
    std::string name;
    for (const std::vector<std::string>* list : {&PrefixSyllables, &MidSyllables, &PostfixSyllables})
        if (!list->empty()) name += (*list)[static_cast<std::size_t>(Random::range(0, static_cast<int>(list->size())))];
    return name;
}

} // namespace hm::game
