#pragma once
#include <string>

#include "engine/core/Resources.h"
#include "engine/text/Json.h"

namespace hm {

// A data asset whose fields (declared with HM_FIELDS) are read from its JSON file.
template <class Derived>
class JsonDataAsset : public DataAsset {
 public:
  bool loadFromJson(const std::string& json) override { return Json::fromJson(json, static_cast<Derived&>(*this)); }
};

}  // namespace hm
