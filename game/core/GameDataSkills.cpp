// Skill levels, cards, bought skills, equipped gear and the selected character of GameData.

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// Returned by reference when no profile is loaded; it sits at namespace scope so that the
// reference outlives the call.
const std::vector<std::string> kNoSkillIds;
} // namespace

// The skill catalogue is loaded on the first request and kept by GameData; callers get a borrowed
// pointer. If loading yields nothing, the result is null and the next call tries again, so callers
// check for null.
DrovanSkills* GameData::getSkills() {
    if (!_skills) _skills = DrovanSkills::load();
    return _skills.get();
}

void GameData::AddBoughtSkillId(const std::string& skillId) {
    if (_playerData) PlayerData::addUnique(_playerData->boughtSkillsIds, skillId);
}

void GameData::AddBoughtBeforeUnlockSkillId(const std::string& skillId) {
    if (_playerData) PlayerData::addUnique(_playerData->boughtBeforeUnlockSkillsIds, skillId);
}

// Both branches are const lvalues of the same type, so no temporary is made and the caller sees
// the profile's live list.
const std::vector<std::string>& GameData::GetBoughtSkillsIds() const {
    return _playerData ? _playerData->boughtSkillsIds : kNoSkillIds;
}

const std::vector<std::string>& GameData::GetBoughtBeforeUnlockSkillsIds() const {
    return _playerData ? _playerData->boughtBeforeUnlockSkillsIds : kNoSkillIds;
}

void GameData::increaseSkillLevel(const std::string& skillId, int addedLevelsAmount) {
    if (!_playerData) return;
    increasePlayerLevelItemValue(&_playerData->skills, skillId, addedLevelsAmount);
    // Invoked after the level is written, so a listener that reads the level back gets the new
    // one. Without a profile nothing is written and the early return keeps the event silent.
    SkillUpgraded.invoke();
}

int GameData::getSkillLevel(const std::string& skillId) const {
    return _playerData ? getPlayerLevelItemValue(&_playerData->skills, skillId) : 0;
}

int GameData::getTokenCount(const std::string& name) const {
    return _playerData ? getPlayerLevelItemValue(&_playerData->tokens, name) : 0;
}

void GameData::addTokens(const std::string& name, int count) {
    if (!_playerData) return;
    increasePlayerLevelItemValue(&_playerData->tokens, name, count);
    TokensAdded.invoke();
}

// The level asked for is the stored level plus levelOffset: with a stored level of 3, an offset of
// 0 gives the present value and an offset of 1 the value one level up. Unknown, locked and
// typeless skills all give 0, but only the unknown id is logged.
float GameData::getSkillValue(const std::string& skillId, int levelOffset, const SkillUpgradeType* upgradeType) {
    DrovanSkills* skills = getSkills();
    const Skill* skill = skills ? skills->findSkill(skillId) : nullptr;
    if (!skill) {
        Debug::logError("GameData.getSkillValue: no skill " + skillId);
        return 0.0f;
    }
    if (skill->IsLocked()) return 0.0f;
    // A null type stands for the skill's first upgrade type. The vector is local to this block;
    // only the pointer taken from it is used afterwards.
    if (!upgradeType) {
        const std::vector<const SkillUpgradeType*> types = skill->GetUpgradeTypes();
        if (types.empty()) return 0.0f;
        upgradeType = types.front();
    }
    return skill->GetSkillValue(upgradeType, levelOffset + getSkillLevel(skillId));
}

// Works without a level offset and without the lock test of getSkillValue. A type that the skill
// does not offer gives 0 instead of falling back to the first one.
float GameData::getSelectedCharacterSkillValue(const SkillUpgradeType* upgradeType) {
    const Skill* skill = getSelectedCharacterSkill();
    if (!skill || !skill->HasUpgradeType(upgradeType)) return 0.0f;
    return skill->GetSkillValue(upgradeType, getSkillLevel(skill->Id));
}

void GameData::SendSkillStatusEvent() {
    DrovanSkills* skills = getSkills();
    SWRVE::EventBuilder payload;
    if (skills) {
        for (const auto& [id, skill] : skills->SkillsDictionary) {
            // The lock is tested first, so a locked skill reports "empty" whatever its upgrade
            // state.
            const char* status = skill->IsLocked()             ? "empty"
                                 : skill->CanSkillBeUpgraded() ? "upgradable"
                                                               : "non_upgradable";
            payload.AddParam(id, status);
        }
    }
    // Added outside the check on the catalogue, so the event still goes out with this one
    // parameter when no skills could be loaded.
    payload.AddParam("topMission", getTopMission());
    SWRVE::SendEvent("cards.current", payload);
}

// Hands out the profile's own array, so writes through the reference change the equipped skills
// directly, without the range check of setActiveSkill.
std::array<EquipmentIds, PlayerData::NUMBER_OF_SKILL_SLOTS>& GameData::getActiveSkills() {
    if (_playerData) return _playerData->equippedActiveSkills;
    // Before the first load: empty slots that nothing keeps.
    static std::array<EquipmentIds, PlayerData::NUMBER_OF_SKILL_SLOTS> none;
    // The array is static and shared by every call, so it is refilled each time to drop what an
    // earlier caller wrote into it.
    none.fill(EquipmentIds::NONE);
    return none;
}

void GameData::setActiveSkill(int slot, EquipmentIds id) {
    if (!_playerData) return;
    // The range is checked while the slot is still signed; a slot of -1 would turn into a huge
    // index in the cast below.
    if (slot < 0 || slot >= PlayerData::NUMBER_OF_SKILL_SLOTS) {
        Debug::logError("GameData.setActiveSkill: no skill slot " + std::to_string(slot));
        return;
    }
    _playerData->equippedActiveSkills[static_cast<std::size_t>(slot)] = id;
}

// Gives the slot index, not a yes or no: 0 means equipped in the first slot and -1 means not
// equipped, so compare with >= 0. Asking for NONE finds the first empty slot.
int GameData::isSkillActive(EquipmentIds id) const {
    if (!_playerData) return -1;
    const auto& slots = _playerData->equippedActiveSkills;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == id) return static_cast<int>(i);
    return -1;
}

CharacterIds GameData::getSelectedCharacterId() const {
    return _playerData ? _playerData->selectedCharacterId : CharacterIds::CHARACTER_ASSAULT_RIFLE;
}

void GameData::setSelectedCharacterId(CharacterIds characterId) {
    if (!_playerData) return;
    if (characterId != _playerData->selectedCharacterId) {
        _playerData->selectedCharacterId = characterId;
        // The id is stored before this call, so a listener that asks for the selected character
        // gets the new one. The unlocking below comes later and also runs when the same character
        // is chosen again.
        SelectedCharacterChanged.invoke(characterId);
    }
    // Choosing a character unlocks its skill.
    const CharacterSpecs* row = CharacterConfig::getSpecs(characterId);
    const Skill* skill = row ? row->CharacterSkill.get() : nullptr;
    if (skill && skill->IsLocked()) AddBoughtSkillId(skill->Id);
}

Skill* GameData::getSelectedCharacterSkill() const {
    const CharacterSpecs* row = CharacterConfig::getSpecs(getSelectedCharacterId());
    return row ? row->CharacterSkill.get() : nullptr;
}

const WeaponSpecs* GameData::getActiveWeapon() const {
    const CharacterSpecs* row = CharacterConfig::getSpecs(getSelectedCharacterId());
    return row ? WeaponConfig::getSpecs(row->WeaponIds) : nullptr;
}

const WeaponSpecs* GameData::getActiveMeleeWeapon() const {
    const CharacterSpecs* row = CharacterConfig::getSpecs(getSelectedCharacterId());
    if (!row) return nullptr;
    // The row's main weapon stands in for the melee weapon in two cases: when no melee id is set,
    // and when the id has no specs.
    if (row->MeleeWeaponIds != WeaponIds::NOT_SET)
        if (const WeaponSpecs* melee = WeaponConfig::getSpecs(row->MeleeWeaponIds)) return melee;
    return WeaponConfig::getSpecs(row->WeaponIds);
}

// A character's skill id is the enumeration name of the character itself; CHARACTER_NONE and
// values without a name give an empty string.
std::string GameData::getCharacterSkillId(CharacterIds id) {
    if (id == CharacterIds::CHARACTER_NONE) return {};
    auto name = enumToName(id);
    return name ? std::string(*name) : std::string();
}

// Turns a camel-case asset name into the upper-case id form: "doubleShot" is split into "double"
// and "Shot", joined to "double_Shot" and returned as "DOUBLE_SHOT".
std::optional<std::string> GameData::getSkillIdForAsset(const std::string& assetName) {
    if (assetName.empty()) return std::nullopt;
    return Strings::toUpper(Strings::join(Strings::splitBeforeCapitals(assetName), "_"));
}

} // namespace hm::game
