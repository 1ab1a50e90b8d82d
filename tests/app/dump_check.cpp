// Exits 0 when a scene dump written by --dump-scene has the given active scene and an object of the
// given name that is active in the hierarchy; used by the app's scripted-run tests.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool activeObject(const nlohmann::json& object, const std::string& name) {
  if (object.value("name", "") == name && object.value("activeInHierarchy", false)) return true;
  for (const auto& child : object.value("children", nlohmann::json::array()))
    if (activeObject(child, name)) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: hm_dump_check DUMP ACTIVE_SCENE OBJECT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  if (dump.is_discarded()) {
    std::fprintf(stderr, "%s: not JSON\n", argv[1]);
    return 1;
  }
  if (dump.value("activeScene", "") != argv[2]) {
    std::fprintf(stderr, "active scene is %s, not %s\n", dump.value("activeScene", "").c_str(), argv[2]);
    return 1;
  }
  for (const auto& scene : dump["scenes"])
    for (const auto& object : scene["objects"])
      if (activeObject(object, argv[3])) {
        std::printf("%s: %s shows %s\n", argv[1], argv[2], argv[3]);
        return 0;
      }
  std::fprintf(stderr, "no active object named %s\n", argv[3]);
  return 1;
}
