#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

// Makes planet names from syllables; the same seed always gives the same name.
class RandomNameGenerator : public JsonDataAsset<RandomNameGenerator> {
public:
    std::vector<std::string> PrefixSyllables{"KAR", "VEL", "OR", "ZAN"};
    std::vector<std::string> MidSyllables{"IA", "O", "EN", "U"};
    std::vector<std::string> PostfixSyllables{"THOS", "RIS", "DON", "X"};

    HM_FIELDS(PrefixSyllables, MidSyllables, PostfixSyllables)

    // Reseeds the engine's shared random generator with the seed (fixing its later draws too) and
    // joins one syllable from each list that is not empty.
    std::string GetRandomName(int seed) const;
};

} // namespace hm::game
