#pragma once
#include <string>
#include <vector>

namespace hm {

enum class ShadowQuality { Disable, HardOnly, All };

// Quality levels ("Low", "Medium", "High"; "High" at start). Each level sets the shadows, how many
// lights light a surface and how far shadows reach; shadows can be changed on their own after.
class QualitySettings {
 public:
  // Familiar spelling of ShadowQuality::All.
  static constexpr ShadowQuality HardAndSoft = ShadowQuality::All;

  static const std::vector<std::string>& names();
  static int getQualityLevel();
  // Out of range: logged and clamped.
  static void setQualityLevel(int index, bool applyExpensiveChanges = true);

  static ShadowQuality shadows();
  static void setShadows(ShadowQuality q);
  static int pixelLightCount();
  static void setPixelLightCount(int n);
  static float shadowDistance();
  static void setShadowDistance(float d);
  // 0: no vertical sync, 1: every refresh. The window applies it.
  static int vSyncCount();
  static void setVSyncCount(int n);

  static void resetForTests();
};

}  // namespace hm
