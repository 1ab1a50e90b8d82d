#pragma once

namespace hm::content {

// Registers every object template and procedural asset of the game's content by resource path.
// Call once at start, before the first scene is built (calling again is harmless).
void registerTemplates();

// Places the configuration tables (characters, colours, enemies, gear, pools, rarities, skill
// groups, sounds, weapons, the example table and the chest loader) in the scene being built, or
// the active scene. Each table makes itself the single instance and persists; tables that exist
// already keep theirs and the new copies go away.
void createConfigTables();

// The missions' music loops and the root of the enemies' voice clips ("<root><Kind>/Idle1"...).
inline constexpr const char* kCalmMusicPath = "Audio/Music/MissionCalm";  // GameData::kCalmMusicPath
inline constexpr const char* kCombatMusicPath = "Audio/Music/MissionCombat";
inline constexpr const char* kEnemyVoicesPath = "Audio/Enemies/";

// The sound service, once per process (it persists; a later call finds it and makes nothing).
void createSoundService();

// The resource paths of the table templates createConfigTables places, in order.
const char* const* configTablePaths(int* count);

// The landing marker of thrown skills (the hero carries one).
inline constexpr const char* kSkillAimIndicatorPath = "Weapons/AimIndicators/Skill";

// The per-kind registrars registerTemplates calls.
void registerEnemyTemplates();
void registerPooledTemplates();
// The handler-AI enemies, the deployable turret and their explosions.
void registerSpecialEnemyTemplates();
// The clouds, spits and effects of the enemies' special moves.
void registerSpecialActionTemplates();
void registerBodyPartTemplates();
void registerEffectTemplates();
void registerWeaponTemplates();
// The hero's guns and melee weapons (part of registerWeaponTemplates).
void registerHeroWeaponModels();
void registerGearTemplates();
// The hero's parachute arrival and his footstep sounds.
void registerArrivalTemplates();
// Coin and gem pick-ups, supply crates.
void registerDropTemplates();
// Area-attack warnings, hazards and the scalable explosion.
void registerAreaAttackTemplates();
// The live-event popup's 3D previews of the three modes.
void registerLiveEventPreviewTemplates();
void registerCharacterTemplates();
void registerHeroTemplates();
void registerSoundResources();
void registerConfigTableTemplates();
void registerCityTemplates();
void registerObjectiveTemplates();
// The escort, the food truck, the deliveries to the helicopter and the pick-up objectives with
// their items (part of registerObjectiveTemplates).
void registerDeliveryObjectiveTemplates();
// The offer models the menu previews show.
void registerOfferTemplates();
void registerHudTemplates();
// The menu's flying tokens and key icons, and the reward progress bar.
void registerMenuTemplates();
// The live-event modes and the widgets they make on the run's canvas.
void registerLiveEventTemplates();
// The skill card and the card bursts of the chest views.
void registerChestTemplates();
// The developer tools' test enemy and runtime inspector.
void registerDebugTemplates();

} // namespace hm::content
