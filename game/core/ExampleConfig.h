/*
 * The onSpecsEdited hook sends each row of the sample table through its validate, which raises a
 * negative exampleInt to 0.
 */
#pragma once

#include "game/core/ExampleSpecs.h"
#include "game/core/ListConfig.h"

namespace hm::game {

class ExampleConfig : public ListConfig<ExampleConfig, ExampleSpecs, ExampleIds> {
    HM_COMPONENT(ExampleConfig)

public:
    static constexpr const char* idTypeName = "ExampleIds";

    void OnValidate() {
        for (ExampleSpecs& row : specs) row.validate();
    }

protected:
    void onSpecsEdited() override { OnValidate(); }
};

} // namespace hm::game
