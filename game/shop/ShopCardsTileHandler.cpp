/*
 * Fills the shop's row of card slots and decides when the row changes. awake groups the skills by
 * rarity and reads costs and amounts; start then puts the saved selection back or rolls a new one.
 * Later rolls come from update when the time is up, or from the paid button through a short
 * coroutine, and they meet in rerollSkillHandlers. The profile's timestamp is both the start of
 * the countdown and the random seed, so timed and paid rerolls write it before they roll. When no
 * slot gets a skill, the tile hides itself and closes the gap.
 */
#include "game/shop/ShopCardsTileHandler.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/math/Random.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
constexpr RarityIds kRarities[] = {RarityIds::COMMON, RarityIds::RARE, RarityIds::EPIC, RarityIds::GALACTIC};
} // namespace

void ShopCardsTileHandler::awake() {
    allSkillsRarities.clear();
    // Indexing creates an empty list for each rarity, so a rarity without skills is still present
    // in the map.
    for (RarityIds r : kRarities) allSkillsRarities[r];
    if (GameData* gd = GameData::Instance())
        if (DrovanSkills* skills = gd->getSkills())
            for (const auto& [id, skill] : skills->SkillsDictionary)
                if (skill) allSkillsRarities[skill->UpgradePrices].emplace_back(skill);
    // Costs and amounts are read once here, with the members as fallback. Changing a member after
    // awake has no effect on the cards sold.
    raritiesCosts = {{RarityIds::COMMON, SWRVE::GetResourceAttribute<int>("ShopCards", "CommonCost", CommonCardCost)},
                     {RarityIds::RARE, SWRVE::GetResourceAttribute<int>("ShopCards", "RareCost", RareCardCost)},
                     {RarityIds::EPIC, SWRVE::GetResourceAttribute<int>("ShopCards", "EpicCost", EpicCardCost)},
                     {RarityIds::GALACTIC, SWRVE::GetResourceAttribute<int>("ShopCards", "GalacticCost", GalacticCardCost)}};
    raritiesAmounts = {
        {RarityIds::COMMON, SWRVE::GetResourceAttribute<int>("ShopCards", "CommonAmount", CommonCardAmount)},
        {RarityIds::RARE, SWRVE::GetResourceAttribute<int>("ShopCards", "RareAmount", RareCardAmount)},
        {RarityIds::EPIC, SWRVE::GetResourceAttribute<int>("ShopCards", "EpicAmount", EpicCardAmount)},
        {RarityIds::GALACTIC, SWRVE::GetResourceAttribute<int>("ShopCards", "GalacticAmount", GalacticCardAmount)}};
    if (Text* cost = RerollCostText.get()) cost->setText(std::to_string(RerollCost));
}

void ShopCardsTileHandler::start() { restoreSelection(); }

// Puts the saved ids back by position, saved[i] into slot i. Rolls made from here leave the
// timestamp alone, so the automatic countdown goes on as before.
void ShopCardsTileHandler::restoreSelection() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const std::vector<std::string> saved = gd->ShopAvailableTokens();
    if (saved.empty()) {
        rerollSkillHandlers();
        return;
    }
    DrovanSkills* skills = gd->getSkills();
    int unlocked = 0;
    int finished = 0;
    for (std::size_t i = 0; i < ShopCardHandlers.size(); ++i) {
        ShopCardHandler* slot = ShopCardHandlers[i].get();
        if (!slot) continue;
        if (slot->IsSlotLocked()) {
            slot->gameObject()->setActive(true);
            slot->Refresh();
            continue;
        }
        ++unlocked;
        Skill* skill = nullptr;
        if (i < saved.size() && skills)
            for (const auto& [id, s] : skills->SkillsDictionary)
                if (id == saved[i]) skill = s;
        if (!skill) {
            if (i < saved.size()) Debug::logWarning("ShopCardsTileHandler: the saved card " + saved[i] + " names no skill");
            slot->gameObject()->setActive(false);
            continue;
        }
        // A skill that needs no more tokens has nothing left to sell, so its slot is hidden and
        // counted for the check after the loop.
        if (skill->AreAllTokensFound()) {
            ++finished;
            slot->gameObject()->setActive(false);
            continue;
        }
        slot->gameObject()->setActive(true);
        slot->SetCardAmount(raritiesAmounts[skill->UpgradePrices]);
        slot->SetCardCost(raritiesCosts[skill->UpgradePrices]);
        slot->SetSkill(skill);
        slot->Refresh();
    }
    // A new roll comes only when every unlocked slot holds a finished skill: with three unlocked
    // slots, three finished ones trigger it, while two leave the remaining card on sale.
    if (unlocked > 0 && finished == unlocked) rerollSkillHandlers();
}

// Takes the skill out of the pool but keeps the rarity's entry, even if its list becomes empty.
// pickSkill skips such empty lists.
void ShopCardsTileHandler::removeAvailable(const Skill* skill) {
    for (auto& [rarity, list] : availableSkillsRarities)
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Skill>& s) { return s.get() == skill; }), list.end());
}

// Builds the pool of skills that can still use tokens, takes out the previous selection as far as
// the pool allows, then gives each unlocked slot one skill. Callers that want a new countdown and
// seed must set the timestamp beforehand and save the profile afterwards.
void ShopCardsTileHandler::rerollSkillHandlers() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    availableSkillsRarities.clear();
    int available = 0;
    for (RarityIds r : kRarities) {
        std::vector<Ref<Skill>>& list = availableSkillsRarities[r];
        for (const Ref<Skill>& s : allSkillsRarities[r])
            if (Skill* skill = s.get(); skill && !skill->IsLocked() && !skill->AreAllTokensFound() && !skill->IsMaxLevel()) {
                list.push_back(s);
                ++available;
            }
    }
    int unlockedSlots = 0;
    for (const Ref<ShopCardHandler>& ref : ShopCardHandlers)
        if (ShopCardHandler* slot = ref.get()) {
            slot->gameObject()->setActive(true);
            if (!slot->IsSlotLocked()) ++unlockedSlots;
        }
    std::vector<std::string> previous = gd->ShopAvailableTokens();
    // Searches the current pool only, so an earlier pick that has since been finished or maxed out
    // gives null.
    auto skillById = [&](const std::string& id) -> Skill* {
        for (const auto& [r, list] : availableSkillsRarities)
            for (const Ref<Skill>& s : list)
                if (s && s->Id == id) return s.get();
        return nullptr;
    };
    const int n = available;
    const int a = unlockedSlots;
    // With 8 skills available, 3 slots and 3 previous picks, 5 others remain, so all three
    // previous picks leave the pool. With only 4 available, 1 other remains, so a single random
    // pick leaves and 3 stay for the 3 slots. With no more skills than slots, nothing is removed.
    if (n - static_cast<int>(previous.size()) < a) {
        // Too few others to fill the slots: only enough of the last selection leaves the pool.
        for (int k = 0; k < n - a && !previous.empty(); ++k) {
            const int index = Random::range(0, static_cast<int>(previous.size()));
            if (Skill* s = skillById(previous[static_cast<std::size_t>(index)])) removeAvailable(s);
            previous.erase(previous.begin() + index);
        }
    } else if (a < n) {
        for (const std::string& id : previous)
            if (Skill* s = skillById(id)) removeAvailable(s);
    }
    std::vector<std::string> selection;
    bool anySkill = false;
    for (const Ref<ShopCardHandler>& ref : ShopCardHandlers) {
        ShopCardHandler* slot = ref.get();
        if (!slot) continue;
        const bool locked = slot->IsSlotLocked();
        Skill* skill = locked ? nullptr : pickSkill(*slot);
        if (skill) {
            slot->SetCardCost(raritiesCosts[skill->UpgradePrices]);
            slot->SetCardAmount(raritiesAmounts[skill->UpgradePrices]);
            slot->SetSkill(skill);
            // Removed at once so that the next slot cannot draw the same skill.
            removeAvailable(skill);
            selection.push_back(skill->Id);
            anySkill = true;
            // A slot under an inactive parent still receives its skill but is not refreshed here.
            if (slot->gameObject()->activeInHierarchy()) slot->Refresh();
        } else {
            slot->skill = Ref<Skill>();
        }
        // Locked slots stay visible without a skill; an unlocked slot that got none disappears.
        slot->gameObject()->setActive(skill || locked);
        if (locked && slot->gameObject()->activeInHierarchy()) slot->Refresh();
    }
    // An empty selection is stored too, and restoreSelection answers it with a new roll.
    gd->ShopAvailableTokens(selection);
    if (!anySkill) hideTile();
}

// Draws a rarity by the slot's weights, then a skill from that rarity's list. Returns null when
// the pool is empty.
Skill* ShopCardsTileHandler::pickSkill(const ShopCardHandler& slot) {
    const GameData* gd = GameData::Instance();
    const std::int64_t stamp = gd ? gd->ShopTokenTimestamp() : 0;
    // Seeds again for each slot from the low 32 bits of the timestamp, so a slot's draw depends on
    // the timestamp, its weights and what is left in the pool, not on earlier draws.
    Random::initState(static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp & 0xffffffffLL)));
    std::vector<RarityIds> candidates;
    std::vector<float> weights;
    const std::map<RarityIds, float>& frequencies = slot.GetRaritiesFrequencies();
    for (RarityIds r : kRarities) {
        // Empty rarities are left out of both vectors, which must stay in step: with no common
        // skills left, index 0 stands for RARE.
        if (availableSkillsRarities[r].empty()) continue;
        candidates.push_back(r);
        const auto it = frequencies.find(r);
        weights.push_back(it != frequencies.end() ? it->second : 0.0f);
    }
    if (candidates.empty()) return nullptr;
    const int chosen = Utils::PickRandomIndex(weights);
    const std::vector<Ref<Skill>>& list = availableSkillsRarities[candidates[static_cast<std::size_t>(chosen)]];
    return list[static_cast<std::size_t>(Random::range(0, static_cast<int>(list.size())))].get();
}

// Runs once, because a second pass would shift the neighbours again. For a tile 300 wide the shift
// is 350 with the margin: an element at x 1000 moves to 650, and a content width of 2000 becomes
// 1650.
void ShopCardsTileHandler::hideTile() {
    if (_hidden) return;
    _hidden = true;
    auto* own = dynamic_cast<RectTransform*>(transform());
    const float width = (own ? own->sizeDelta().x : 0) + kMargin;
    gameObject()->setActive(false);
    if (Transform* away = ParentForInactiveState.get()) transform()->setParent(away, false);
    for (const Ref<RectTransform>& element : ElementsToMove)
        if (RectTransform* r = element.get()) {
            const Vector3 p = r->localPosition();
            r->setLocalPosition({p.x - width, p.y, p.z});
        }
    if (RectTransform* content = ScrollContent.get())
        content->setSizeDelta(Vector2(content->sizeDelta().x - width, content->sizeDelta().y));
}

// A timestamp of 1000 read at time 1600 leaves 300 of the 900 seconds. A timestamp of 0 lies so
// far back that the result is negative, and the next update rolls at once.
std::int64_t ShopCardsTileHandler::remainingToAutoReroll() const {
    const GameData* gd = GameData::Instance();
    return cardsAutoRerollTime + (gd ? gd->ShopTokenTimestamp() : 0) - Utils::getSystemTimestamp();
}

void ShopCardsTileHandler::update() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    std::int64_t remaining = remainingToAutoReroll();
    if (remaining <= 0) {
        // Written before the roll because pickSkill seeds from it. Starting again from the current
        // time also means that a long absence causes one reroll, not one per missed interval.
        gd->ShopTokenTimestamp(Utils::getSystemTimestamp());
        rerollSkillHandlers();
        gd->savePlayerData();
        remaining = cardsAutoRerollTime;
    }
    // The type is spelled with its namespace because the member of the same name hides it inside
    // the class.
    if (hm::game::LightweightMaskTimer* timer = LightweightMaskTimer.get())
        timer->SetTime(static_cast<float>(std::max<std::int64_t>(0, remaining)));
}

void ShopCardsTileHandler::RerollButtonClicked() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const int gems = gd->getGems();
    // Having exactly the price is enough. With 7 gems and a price of 10, the request is for the
    // missing 3.
    if (gems < RerollCost) {
        gd->notEnoughGemsForPurchase(RerollCost - gems);
        return;
    }
    gd->spendGems(RerollCost);
    gd->savePlayerData();
    // The gems are already spent and saved here, so this flag marks the reroll still owed until
    // paidReroll clears it.
    _paidRerollPending = true;
    startCoroutine(delayedPaidReroll());
    for (const Ref<ShopCardHandler>& ref : ShopCardHandlers)
        if (ShopCardHandler* slot = ref.get(); slot && !slot->IsSlotLocked()) slot->AnimateReroll();
    SWRVE::SendPurchase("Shop_Reroll", "HC", RerollCost, 1);
}

Coroutine ShopCardsTileHandler::delayedPaidReroll() {
    co_await waitForSeconds(0.1f);
    paidReroll();
}

void ShopCardsTileHandler::onDisable() {
    // Leaving the shop within the reroll's short delay stops its routine; the gems are paid, so
    // the reroll happens now.
    if (_paidRerollPending) paidReroll();
}

void ShopCardsTileHandler::paidReroll() {
    // Cleared before rolling, because the roll can hide the tile, and an onDisable caused by that
    // must not find the reroll still pending.
    _paidRerollPending = false;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Gives the roll a new seed and also restarts the automatic countdown in full.
    gd->ShopTokenTimestamp(Utils::getSystemTimestamp());
    rerollSkillHandlers();
    gd->savePlayerData();
}

} // namespace hm::game
