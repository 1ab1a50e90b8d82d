/*
 * Runs one card slot of the shop, which sells a bundle of tokens for a skill. The slot's owner
 * supplies the skill and the full bundle price through SetSkill and SetCardCost; Refresh then
 * works out how many tokens the player can still use and prices them in proportion, and
 * BuyCardClicked charges exactly those figures. A slot stays locked until enough cards have been
 * bought. While enabled it listens to TokensAdded, so a token gain elsewhere also updates its
 * amount and price.
 */
#include "game/shop/ShopCardHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/ParticleSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/presentation/SineMovement.h"
#include "game/services/SWRVE.h"

namespace hm::game {

std::string ShopCardHandler::GetRarityString(RarityIds rarity) {
    switch (rarity) {
        case RarityIds::COMMON: return "Common";
        case RarityIds::RARE: return "Rare";
        case RarityIds::EPIC: return "Epic";
        case RarityIds::GALACTIC: return "Galactic";
        default: return "OtherRarity";
    }
}

// Charges the per-token share of a full bundle, rounded up. A price of 1000 for 3 tokens costs 667
// for 2 of them, and 0 tokens cost 0.
int ShopCardHandler::bundlePrice(int price, int bundle, int tokens) {
    // A bundle of no tokens has no per-token price: the full price stands (a broken table row
    // must not turn into a division by zero).
    if (bundle <= 0) return price;
    const float exact = std::ceil(static_cast<float>(price) / static_cast<float>(bundle) * static_cast<float>(tokens));
    // As a float the int maximum rounds up to 2147483648, so a value at or above it cannot be
    // converted and is capped. The negated comparison would also catch a NaN.
    if (!(exact < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(exact);
}

void ShopCardHandler::awake() {
    // The skillCard test keeps a repeated call from creating a second card.
    if (GameObject* prefab = SkillCardPrefab.get(); prefab && !skillCard) {
        GameObject* card = instantiate(prefab, transform());
        card->transform()->setSiblingIndex(0);
        card->transform()->setLocalPosition(CardOffset);
        card->transform()->setLocalScale(Vector3(CardScale, CardScale, CardScale));
        card->setActive(true);
        auto* bob = card->addComponent<SineMovement>();
        bob->MaxPositionOffset = Vector3(0, 3, 0);
        bob->SinePeroid = 2;
        // Neighbouring slots bob half a unit of time apart: index 0 starts at 0 and index 2 at 1.
        bob->TimeOffset = 0.5f * static_cast<float>(CardIndex);
        skillCard = card;
        cardHandler = card->getComponent<SkillCardHandler>();
    }
    readRemoteValues();
}

// Keys begin with the slot object's name, so renaming the object in the scene disconnects it from
// its remote values. Each current value is its own fallback. The frequency map copies the four
// numbers, so it is rebuilt after they are read.
void ShopCardHandler::readRemoteValues() {
    const std::string& slot = gameObject()->name();
    CommonCardFrequency = SWRVE::GetResourceAttribute<float>("ShopCards", slot + "_CommonFrequency", CommonCardFrequency);
    RareCardFrequency = SWRVE::GetResourceAttribute<float>("ShopCards", slot + "_RareFrequency", RareCardFrequency);
    EpicCardFrequency = SWRVE::GetResourceAttribute<float>("ShopCards", slot + "_EpicFrequency", EpicCardFrequency);
    GalacticCardFrequency = SWRVE::GetResourceAttribute<float>("ShopCards", slot + "_GalacticFrequency", GalacticCardFrequency);
    amountOfCardsToUnlock = SWRVE::GetResourceAttribute<int>("ShopCards", slot + "_SlotLockedCardsAmount", amountOfCardsToUnlock);
    raritiesFrequencies = {{RarityIds::COMMON, CommonCardFrequency},
                           {RarityIds::RARE, RareCardFrequency},
                           {RarityIds::EPIC, EpicCardFrequency},
                           {RarityIds::GALACTIC, GalacticCardFrequency}};
}

void ShopCardHandler::onEnable() {
    if (skill) Refresh();
    // The flag pairs each registration with one removal, so repeated enabling does not make
    // Refresh run several times per event.
    if (GameData* gd = GameData::Instance(); gd && !_tokensRegistered) {
        gd->TokensAdded.add(this, &ShopCardHandler::Refresh);
        _tokensRegistered = true;
    }
}

void ShopCardHandler::onDisable() {
    if (!_tokensRegistered) return;
    if (GameData* gd = GameData::Instance()) gd->TokensAdded.remove(this, &ShopCardHandler::Refresh);
    _tokensRegistered = false;
}

void ShopCardHandler::SetSkill(Skill* targetSkill) {
    skill = targetSkill;
    // A null skill leaves the card's old face in place; the next Refresh of an unlocked slot then
    // switches the whole slot off.
    if (SkillCardHandler* card = cardHandler.get(); card && targetSkill) card->setSkill(targetSkill);
}

void ShopCardHandler::SetCardCost(int cardCost) {
    // The full bundle price is kept apart from cardsCost, which Refresh overwrites with the
    // reduced price. Scaling from cardsCost instead would shrink the price with every Refresh.
    _rarityPrice = cardCost;
    cardsCost = cardCost;
    if (Text* price = PriceText.get()) price->setText(std::to_string(cardCost));
}

bool ShopCardHandler::IsSlotLocked() const {
    const GameData* gd = GameData::Instance();
    // Missing game data counts as no cards bought. With a threshold of 5, four cards keep the slot
    // locked and the fifth opens it.
    return (gd ? gd->GetBoughtCardsCount() : 0) < amountOfCardsToUnlock;
}

void ShopCardHandler::Refresh() {
    const bool locked = IsSlotLocked();
    if (GameObject* card = skillCard.get()) card->setActive(!locked);
    if (GameObject* buy = BuyCardButton.get()) buy->setActive(!locked);
    if (GameObject* lockedView = LockedCardContainer.get()) lockedView->setActive(locked);
    if (locked) {
        const GameData* gd = GameData::Instance();
        if (Text* progress = AmountOfCardsToUlockText.get())
            progress->setText(std::to_string(gd ? gd->GetBoughtCardsCount() : 0) + "/" + std::to_string(amountOfCardsToUnlock));
        // A locked slot keeps its earlier amount and cost, which is harmless to buying because
        // BuyCardClicked tests the lock itself.
        return;
    }
    Skill* s = skill.get();
    if (!s) {
        gameObject()->setActive(false);
        return;
    }
    // Offers no more tokens than the skill can still take. With a bundle of 10 and a need of 100,
    // a player holding 94 is offered 6, and a full price of 500 drops to 300. The lower bound of 0
    // covers a player who holds more than needed.
    amountOfTokens = std::max(0, std::min(shopAmount, s->GetAmountOfTokensNeededToMax() - s->GetAggregatedAmountOfTokens()));
    cardsCost = bundlePrice(_rarityPrice, shopAmount, amountOfTokens);
    if (Text* price = PriceText.get()) price->setText(std::to_string(cardsCost));
    if (SkillCardHandler* card = cardHandler.get()) {
        card->SetMultipleAmount(amountOfTokens);
        card->Refresh();
    }
    if (GameObject* buy = BuyCardButton.get()) buy->setActive(!s->AreAllTokensFound());
}

void ShopCardHandler::BuyCardClicked() {
    GameData* gd = GameData::Instance();
    Skill* s = skill.get();
    if (!gd || !s || amountOfTokens <= 0 || IsSlotLocked()) return;
    const int coins = gd->getCoins();
    if (coins < cardsCost) {
        // The callee gets the number of coins missing, not the price.
        gd->notEnoughCoinsForPurchase(cardsCost - coins);
        return;
    }
    // Refresh listens to TokensAdded and rewrites both members, so the purchase works from copies;
    // the reported cost then remains the one that was charged.
    const int tokens = amountOfTokens;
    const int cost = cardsCost;
    gd->spendCoins(cost);
    gd->AddBoughtCardsCount(tokens);
    gd->addTokens(s->Id, tokens);
    gd->SendSkillStatusEvent();
    // The bundle is reported as one purchase at its total cost, not as separate tokens.
    SWRVE::SendPurchase("Shop_Card_" + GetRarityString(s->UpgradePrices), "SC", cost, 1);
    if (GameObject* card = skillCard.get()) {
        Transform* t = card->transform();
        // A pop still running from the last purchase is stopped, so two tweens do not fight over
        // the scale.
        tween::Tweens::kill(t);
        t->setLocalScale(Vector3(0.85f, 0.85f, 0.85f));
        tween::DOScale(t, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f)->SetTarget(t);
    }
    if (GameObject* effect = Resources::loadTemplate(kFireworksPath)) {
        GameObject* burst = instantiate(effect, transform());
        burst->transform()->setLocalPosition(Vector3(0, 0, -50));
        burst->setActive(true);
        if (auto* particles = burst->getComponent<ParticleSystem>()) {
            // A fresh seed for each burst keeps the fireworks from repeating the same pattern.
            particles->setRandomSeed(static_cast<std::uint32_t>(Random::range(0, 2147483647)));
            particles->play();
        }
        // One burst per purchase: gone once it has played.
        destroy(burst, 2.0f);
    }
    // Saving comes last, so the spent coins, the card count and the new tokens are stored
    // together.
    gd->savePlayerData();
}

void ShopCardHandler::AnimateReroll() {
    Transform* t = transform();
    tween::Tweens::kill(t);
    // An interrupted spin would leave the slot at an angle, so each one starts from no rotation.
    // FastBeyond360 is what makes 360 degrees a full turn; the shortest way from 0 to 360 would be
    // no movement.
    t->setLocalRotation(Quaternion::identity());
    tween::DOLocalRotate(t, Vector3(0, 360, 0), 0.7f, tween::RotateMode::FastBeyond360)->SetDelay(0.02f)->SetTarget(t);
}

void ShopCardHandler::CardSelected() {
    // Listeners receive the slot's index rather than its skill, and a locked slot stays silent.
    if (!IsSlotLocked()) CardSelectedEvent.invoke(CardIndex);
}

} // namespace hm::game
