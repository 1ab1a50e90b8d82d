#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hm::game {

// Records the text id a label was localised from, so tools and later passes can find it again.
class ContentInfo : public Component {
    HM_COMPONENT(ContentInfo)

public:
    std::string LocalizedFromId;

    static ContentInfo* AddOrGet(GameObject* object) {
        if (!object) return nullptr;
        if (auto* info = object->getComponent<ContentInfo>()) return info;
        return object->addComponent<ContentInfo>();
    }
};

} // namespace hm::game
