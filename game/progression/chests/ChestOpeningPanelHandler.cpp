/*
 * Rolls the front chest of ChestsConfigs, credits what it gives, and then plays an animation over
 * results that are already settled. Switching the panel on runs onEnable, which rolls, grants and
 * lays out; a tap starts chestAnimationSequence, whose end calls dealCards, and
 * cardsAppearingSequence leads to showResult. From there the player continues or takes another
 * chest, which switches the panel off and on again. onDisable stops the tweens and, while further
 * chests are queued, drops the front one and reopens. The queue must be filled before the panel is
 * switched on.
 */
#include "game/progression/chests/ChestOpeningPanelHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EndScreenServices.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

constexpr const char* kParticlesPrefix = "Effects/Particles/CardOpeningParticles_";
const Vector2 kDefaultCell{150, 210};
const Vector2 kDefaultSpacing{18, 18};

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->setActive(shown);
}
template <class T>
void setShown(const Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->gameObject()->setActive(shown);
}

// A reopening after the end of the frame, hosted on the data hub: the panel itself is switched off.
Coroutine reopenAtEndOfFrame(Ref<ChestOpeningPanelHandler> panel) {
    // Lets the switch-off that started this coroutine finish first. The Ref is looked up after the
    // wait, because the panel may be gone by then.
    co_await waitForEndOfFrame();
    if (ChestOpeningPanelHandler* p = panel.get()) p->gameObject()->setActive(true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation

void ChestOpeningPanelHandler::awake() {
    // The cards are made first, so that the coin tile, moved to the end below, comes after them
    // among the siblings.
    makeCardViews();
    if (GameObject* coins = CurrencyObject.get()) coins->transform()->setAsLastSibling();
    // Read once and then used for the label, for the test of the player's gems and for the charge,
    // so the price shown is the price paid.
    gemsAmount = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsRewardedVideos", "anotherChestGemsCost", 1);
    if (Text* label = GemsAmountLabel.get()) label->setText(std::to_string(gemsAmount));
}

// Builds a fixed set of kCardViews inactive cards that later openings reuse. Without a grid or a
// template the list stays empty; the loops over views then do nothing, while the roll and its
// credit still go ahead.
void ChestOpeningPanelHandler::makeCardViews() {
    SkillCardHandlers.clear();
    Transform* grid = CardsGrid.get();
    if (!grid) return;
    const GameObject* cardTemplate = Resources::loadTemplate(CardTemplatePath);
    if (!cardTemplate) {
        Debug::logError("ChestOpeningPanelHandler: no card template at '" + CardTemplatePath + "'; no cards are shown");
        return;
    }
    for (int i = 0; i < kCardViews; ++i) {
        GameObject* card = instantiate(cardTemplate, grid);
        card->setName("SkillCard");
        card->setActive(false);
        SkillCardHandlers.emplace_back(card->getComponent<SkillCardHandler>());
    }
}

// Up to four tiles share a row; from five on they are split over two rows with the longer one on
// top: 5 or 6 tiles give 3 columns, 7 or 8 give 4, and 9 give 5.
int ChestOpeningPanelHandler::gridColumnsFor(int tiles) { return tiles < 5 ? 4 : (tiles + 1) / 2; }

// During the tutorial the roll is led by a fixed card: the first of these two skills that has
// neither tokens nor a level. Once a skill has received a token it no longer qualifies, so a later
// chest moves on to the next one, and to none when both are owned.
Skill* ChestOpeningPanelHandler::tutorialCard() {
    GameData* gd = GameData::Instance();
    if (!gd || gd->isTutorialCompleted()) return nullptr;
    DrovanSkills* skills = gd->getSkills();
    if (!skills) return nullptr;
    for (Skill* skill : {skills->CharacterAssaultRifle.get(), skills->HealthPack.get()}) {
        if (skill && gd->getTokenCount(skill->Id) == 0 && gd->getSkillLevel(skill->Id) == 0) return skill;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The roll

void ChestOpeningPanelHandler::rollCards(TokenCurrencyChest& chest) {
    selectedSkillCards.clear();
    GameData* gd = GameData::Instance();
    DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
    std::map<RarityIds, std::vector<Skill*>> available;
    if (skills) {
        for (const auto& [id, skill] : skills->SkillsDictionary) {
            if (!skill) continue;
            // Locked, completed and fully upgraded skills cannot use a token, so they are never
            // dealt by the random part.
            if (skill->IsLocked() || skill->AreAllTokensFound() || skill->IsMaxLevel()) continue;
            available[skill->UpgradePrices].push_back(skill);
        }
    }
    // A dealt skill is taken out of the pool, so the same card cannot appear twice in one chest.
    auto removeEverywhere = [&](Skill* skill) {
        for (auto& [rarity, list] : available) list.erase(std::remove(list.begin(), list.end(), skill), list.end());
    };
    // The fixed card counts toward the wanted number: with 4 wanted, 3 are left to chance.
    if (Skill* fixed = tutorialCard()) {
        selectedSkillCards.emplace_back(fixed);
        removeEverywhere(fixed);
    }
    int wanted = chest.DisplayedCardsAmount();
    if (wanted > kCardViews) {
        Debug::logError("Chest " + chest.name() + " deals " + std::to_string(wanted) + " cards; the panel shows " +
                        std::to_string(kCardViews));
        // There are only kCardViews views to show cards in, so a larger deal is cut down to that
        // number.
        wanted = kCardViews;
    }
    const RarityIds order[] = {RarityIds::COMMON, RarityIds::RARE, RarityIds::EPIC, RarityIds::GALACTIC};
    while (static_cast<int>(selectedSkillCards.size()) < wanted) {
        std::vector<RarityIds> candidates;
        std::vector<float> weights;
        for (RarityIds rarity : order) {
            // A rarity takes part while it has both a weight and undealt skills. With weights 70,
            // 25, 5, 0 and no rare skill left, the choice is between common at 70 and epic at 5.
            const float weight = raritiesFrequencies[rarity];
            if (weight > 0 && !available[rarity].empty()) {
                candidates.push_back(rarity);
                weights.push_back(weight);
            }
        }
        // Nothing more can be dealt, so the chest shows fewer cards than wanted; without this exit
        // the loop would not end.
        if (candidates.empty()) break;
        const int pick = std::clamp(Utils::PickRandomIndex(weights), 0, static_cast<int>(candidates.size()) - 1);
        // The picked index refers to candidates, which may have skipped rarities, and not to the
        // order array.
        std::vector<Skill*>& list = available[candidates[static_cast<std::size_t>(pick)]];
        Skill* skill = list[static_cast<std::size_t>(Random::range(0, static_cast<int>(list.size())))];
        selectedSkillCards.emplace_back(skill);
        removeEverywhere(skill);
    }
}

// Hands out the chest's tokens over the dealt cards and turns those that find no use into a
// refund. It credits the tokens as it goes, so it must run once per opening and after rollCards.
void ChestOpeningPanelHandler::rollTokens(TokenCurrencyChest& chest) {
    GameData* gd = GameData::Instance();
    selectedSkillCardsAmounts.assign(selectedSkillCards.size(), 0);
    for (std::size_t i = 0; i < selectedSkillCards.size(); ++i) {
        // Each dealt card gets one token up front, so none is shown empty. The random part hands
        // out the rest: 40 tokens on 4 cards leave 36.
        selectedSkillCardsAmounts[i] = 1;
        if (gd && selectedSkillCards[i]) gd->addTokens(selectedSkillCards[i]->Id, 1);
    }
    // Each rarity's weight is shared by its dealt cards that still miss tokens.
    std::map<RarityIds, int> missing;
    // Counted after the first tokens, because that single token may already have completed a card.
    for (const Ref<Skill>& skill : selectedSkillCards)
        if (skill && !skill->AreAllTokensFound()) ++missing[skill->UpgradePrices];
    std::vector<float> cardWeights;
    for (const Ref<Skill>& skill : selectedSkillCards) {
        const int n = skill ? missing[skill->UpgradePrices] : 0;
        // A rarity weight of 60 with two cards still missing tokens gives 30 to each, so dealing
        // more cards of a rarity does not raise its total share.
        cardWeights.push_back(n > 0 ? raritiesFrequencies[skill->UpgradePrices] / static_cast<float>(n) : 0.0f);
    }

    amountOfRefundedCards = 0;
    amountOfRefundedGems = 0;
    amountOfRefundedCoins = 0;
    const int total = chest.TotalTokenAmount();
    // What one token is worth in the chest's own price: a chest of 40 tokens that costs 1000 coins
    // refunds 25 coins a token. A chest without tokens gets 0, which avoids a division by zero.
    const float coinValue = total > 0 ? static_cast<float>(chest.CoinsCost) / static_cast<float>(total) : 0.0f;
    const float gemValue = total > 0 ? static_cast<float>(chest.GemsCost) / static_cast<float>(total) : 0.0f;
    const int remaining = total - static_cast<int>(selectedSkillCards.size());
    for (int t = 0; t < remaining; ++t) {
        const int pick = selectedSkillCards.empty() ? -1 : Utils::PickRandomIndex(cardWeights);
        Skill* skill = pick >= 0 ? selectedSkillCards[static_cast<std::size_t>(pick)].get() : nullptr;
        // With no card dealt, or with a card completed during this very loop, the token becomes a
        // refund. It is paid in gems when the chest has a gem price and in coins otherwise, so one
        // opening never refunds both.
        if (!skill || skill->AreAllTokensFound()) {
            ++amountOfRefundedCards;
            if (chest.GemsCost > 0)
                amountOfRefundedGems += gemValue;
            else
                amountOfRefundedCoins += coinValue;
        } else if (ForcedTokensCount == 0 || selectedSkillCardsAmounts[static_cast<std::size_t>(pick)] < ForcedTokensCount) {
            selectedSkillCardsAmounts[static_cast<std::size_t>(pick)] += 1;
            if (gd) gd->addTokens(skill->Id, 1);
        }
        // Otherwise a replayed mission's card is already at its allowance: the token is dropped.
    }
    // With a forced count the refund no longer depends on how many tokens were left over: it
    // becomes the value of ForcedTokensCount tokens.
    if (amountOfRefundedGems > 0 && ForcedTokensCount != 0) amountOfRefundedGems = gemValue * static_cast<float>(ForcedTokensCount);
    const int coins = chest.CoinsAmount();
    if (coins > 0) {
        if (chest.GemsCost > 0) {
            // Bonus coins lower the gem refund, at one gem for each 100 coins. A chest of 200 gems
            // with 5000 coins has k = 150, so a refund of 40 gems becomes 40 / 200 * 150 = 30. The
            // max keeps k from going negative when the coins outweigh the price.
            const int k = std::max(0, chest.GemsCost - coins / 100);
            amountOfRefundedGems = amountOfRefundedGems / static_cast<float>(chest.GemsCost) * static_cast<float>(k);
        } else {
            amountOfRefundedGems = 0;
        }
    }
    if (amountOfRefundedCoins > 0 && ForcedTokensCount != 0)
        amountOfRefundedCoins = coinValue * static_cast<float>(ForcedTokensCount);
}

// ---------------------------------------------------------------------------------------------
// Switching on: roll, credit, lay out

void ChestOpeningPanelHandler::onEnable() {
    GameData* gd = GameData::Instance();
    if (gd) gd->disableAndroidBackButton();
    _resultShown = false;
    TokenCurrencyChest* chest = ChestsConfigs.empty() ? nullptr : ChestsConfigs.front().get();
    // An empty queue or a chest that no longer exists closes the panel before anything is rolled
    // or credited.
    if (!chest) {
        Debug::logError("ChestOpeningPanelHandler: switched on with no chest queued; it closes");
        ChestsConfigs.clear();
        gameObject()->setActive(false);
        return;
    }
    _openedChest = chest;
    // Both rolls read these weights, so they are replaced before the rolls; leftovers from the
    // previous chest would skew them.
    raritiesFrequencies = {{RarityIds::COMMON, chest->CommonTokenFrequency},
                           {RarityIds::RARE, chest->RareTokenFrequency},
                           {RarityIds::EPIC, chest->EpicTokenFrequency},
                           {RarityIds::GALACTIC, chest->GalacticTokenFrequency}};
    rollCards(*chest);
    rollTokens(*chest);
    displayedCardsAmount = static_cast<int>(selectedSkillCards.size());
    _openedChestCoins = chest->CoinsAmount();
    _totalCoins = static_cast<int>(static_cast<float>(_openedChestCoins) + amountOfRefundedCoins);
    // Everything the opening gives is credited now, with the tokens: a player who leaves during the
    // animation keeps all of it.
    _granted = false;
    grantOpening();

    setShown(BonusGemsParent, false);
    setShown(CurrencyObject, false);
    const bool showsModel = !chest->IsNotShowingChest;
    if (showsModel) {
        setShown(TapToOpen, true);
        setShown(SkipAnimationButton, false);
    }
    // Needs displayedCardsAmount and _totalCoins from above, since together they decide the number
    // of tiles.
    layOutCards();
    for (int i = 0; i < static_cast<int>(SkillCardHandlers.size()); ++i) {
        SkillCardHandler* view = SkillCardHandlers[static_cast<std::size_t>(i)].get();
        if (!view) continue;
        view->gameObject()->setActive(i < displayedCardsAmount);
        // The views are switched on but scaled to nothing; showCard makes them grow one at a time.
        view->transform()->setLocalScale(Vector3::zero());
    }
    if (GameObject* coins = CurrencyObject.get(); coins && _totalCoins > 0) {
        coins->setActive(true);
        coins->transform()->setLocalScale(Vector3::zero());
    }
    if (ParticleSystem* splendor = SplendorParticles.get()) splendor->play();
    for (const Ref<GameObject>& model : ChestsForAnimation) setShown(model, false);
    animatedChest = Ref<GameObject>();
    chestAnimation = Ref<Animation>();
    if (showsModel) openChestModel();

    setShown(ContinueButton, false);
    setShown(DoubleChestButton, false);
    setShown(DoubleChestButtonByGems, false);
    setShown(FadeButton, false);
    if (SendPurchaseAnalytics) SWRVE::SendPurchase(chest->ChestName, "HC", chest->GemsCost, 1);
    if (showsModel)
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(chest->ChestShowSound);
    if (gd) gd->savePlayerData();
    // A chest without a model has nothing to tap, so it starts dealing by itself. This stays last
    // because the code above resets the buttons and views that the opening then changes.
    if (!showsModel) TapToOpenClicked();
}

// Credits the coins and refunds of this opening once. Continue and the other-chest path call it
// too, and the flag makes those calls do nothing. Tokens are not part of it: rollTokens has
// already added them.
void ChestOpeningPanelHandler::grantOpening() {
    if (_granted) return;
    _granted = true;
    ++_openingsGranted;
    GameData* gd = GameData::Instance();
    TokenCurrencyChest* chest = _openedChest.get();
    if (!gd || !chest) return;
    if (_openedChestCoins > 0) gd->addCoins(_openedChestCoins, chest->ChestName, true);
    if (amountOfRefundedGems > 0)
        gd->addGems(static_cast<int>(std::ceil(amountOfRefundedGems)), "ChestRefund", true);
    if (amountOfRefundedCoins > 0)
        gd->addCoins(static_cast<int>(std::ceil(amountOfRefundedCoins)), "ChestRefund", true);
    gd->savePlayerData();
}

// Places the tiles by hand, centred around the grid's middle, with the coin tile after the last
// card. The layout group only supplies its sizes.
void ChestOpeningPanelHandler::layOutCards() {
    const int tiles = displayedCardsAmount + (_totalCoins > 0 ? 1 : 0);
    const int columns = gridColumnsFor(tiles);
    Vector2 cell = kDefaultCell;
    Vector2 spacing = kDefaultSpacing;
    if (GridLayoutGroup* grid = TokensGridLayoutGroup.get()) {
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = columns;
        // Switched off so that the group does not move the tiles back while showCard animates
        // their positions.
        grid->setEnabled(false);
        cell = grid->cellSize;
        spacing = grid->spacing;
    }
    // Division rounded up: 5 tiles in 3 columns need 2 rows.
    const int rows = tiles > 0 ? (tiles + columns - 1) / columns : 0;
    auto place = [&](Transform* t, int k) {
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (!rect) return;
        const int row = k / columns;
        // A short last row is centred on its own tile count. With 5 tiles in 3 columns and the
        // default sizes, tile 3 is first in a row of 2: x = (0 - 0.5) * 168 = -84 and y = (0.5 -
        // 1) * 228 = -114.
        const int inRow = std::min(columns, tiles - row * columns);
        const float x = (static_cast<float>(k % columns) - static_cast<float>(inRow - 1) / 2.0f) * (cell.x + spacing.x);
        const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * (cell.y + spacing.y);
        rect->setSizeDelta(cell);
        rect->setAnchoredPosition(Vector2(x, y));
    };
    for (int i = 0; i < displayedCardsAmount && i < static_cast<int>(SkillCardHandlers.size()); ++i)
        if (SkillCardHandler* view = SkillCardHandlers[static_cast<std::size_t>(i)].get()) place(view->transform(), i);
    if (GameObject* coins = CurrencyObject.get()) place(coins->transform(), displayedCardsAmount);
}

// Shows the model whose object name equals the override or else the chest's name, frozen in its
// closed pose. When none matches, a warning is logged and the opening goes on without a model.
void ChestOpeningPanelHandler::openChestModel() {
    TokenCurrencyChest* chest = _openedChest.get();
    const std::string wanted = !overrideModelName.empty() ? overrideModelName : (chest ? chest->name() : std::string());
    for (const Ref<GameObject>& model : ChestsForAnimation) {
        GameObject* go = model.get();
        if (!go || go->name() != wanted) continue;
        animatedChest = go;
        go->setActive(true);
        if (Animation* animation = go->getComponent<Animation>(); animation && animation->clip()) {
            chestAnimation = animation;
            animation->play();
            // Speed 0 stops the clip from running by itself, and sampling at time 0 applies its
            // first pose. TapToOpenClicked later moves the time forward with a tween.
            for (AnimationState& state : animation->states()) {
                state.speed = 0;
                state.time = 0;
            }
            animation->sample();
        }
        break;
    }
    if (!animatedChest) Debug::logWarning("ChestOpeningPanelHandler: no chest model named '" + wanted + "'");
    if (Transform* parent = ChestsParent.get()) {
        // A shrink left over from the last showResult would fight with the growth started here.
        tween::Tweens::kill(parent);
        parent->setLocalScale(Vector3::zero());
        tween::DOScale(parent, 1.0f, 0.6f)->SetEase(tween::Ease::OutBack)->SetDelay(0.02f)->SetUpdate(true)->SetTarget(parent);
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and dealing

void ChestOpeningPanelHandler::TapToOpenClicked() {
    // A second tap, or one after the result, must not start another sequence. onDisable clears all
    // three, so the next opening can start.
    if (chestAnimationSequence || cardsAppearingSequence || _resultShown) return;
    TokenCurrencyChest* chest = _openedChest.get();
    if (!chest) return;
    setShown(TapToOpen, false);
    setShown(SkipAnimationButton, true);
    if (ParticleSystem* splendor = SplendorParticles.get()) splendor->stop();
    float wait = 1.0f;
    if (Animation* animation = chestAnimation.get()) {
        const AnimationClip* clip = animation->clip();
        const float length = clip ? clip->length() : 0.0f;
        // The cards wait for the full clip plus a short pause; without a clip tween the wait stays
        // at one second.
        wait = length + 0.05f;
        Ref<Animation> anim(animation);
        // The states stand at speed 0, so this tween plays the clip by writing the time itself.
        // That lets SkipAnimationClicked finish it at once.
        chestClipTween = tween::Tweens::to<float>(
                             [anim](const float& t) {
                                 Animation* a = anim.get();
                                 if (!a) return;
                                 for (AnimationState& state : a->states()) state.time = t;
                                 a->sample();
                             },
                             0.0f, length, length)
                             ->SetUpdate(true)
                             ->SetTarget(gameObject());
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->playSound(chest->IsNotShowingChest ? ShowCardsSound : chest->ChestOpenSound);
    Ref<ChestOpeningPanelHandler> self(this);
    chestAnimationSequence = tween::Tweens::sequence();
    chestAnimationSequence->AppendInterval(chest->IsNotShowingChest ? 0.0f : wait)
        ->SetUpdate(true)
        ->SetTarget(gameObject())
        ->OnComplete([self] {
            ChestOpeningPanelHandler* p = self.get();
            if (!p) return;
            // Cleared before the cards are dealt, so that a skip from now on reaches the dealing
            // sequence.
            p->chestAnimationSequence = nullptr;
            p->dealCards();
        });
    // The override holds for one opening; the next chest goes by its own name again.
    overrideModelName.clear();
}

// Fills the card views with the rolled skills and amounts, then queues their appearance
// kCardInterval apart, the coin tile after them and the result one second later.
void ChestOpeningPanelHandler::dealCards() {
    for (int i = 0; i < displayedCardsAmount && i < static_cast<int>(SkillCardHandlers.size()); ++i) {
        SkillCardHandler* view = SkillCardHandlers[static_cast<std::size_t>(i)].get();
        if (!view) continue;
        view->SetMultipleAmount(selectedSkillCardsAmounts[static_cast<std::size_t>(i)]);
        view->setSkill(selectedSkillCards[static_cast<std::size_t>(i)].get());
        view->Refresh();
    }
    if (GameData* gd = GameData::Instance()) gd->SendSkillStatusEvent();
    Ref<ChestOpeningPanelHandler> self(this);
    cardsAppearingSequence = tween::Tweens::sequence();
    for (int i = 0; i < displayedCardsAmount; ++i) {
        // The callback holds a Ref rather than a plain pointer, since it runs later, when the
        // panel may no longer exist.
        cardsAppearingSequence->AppendCallback([self, i] {
            if (ChestOpeningPanelHandler* p = self.get()) p->showCard(i, false);
        });
        cardsAppearingSequence->AppendInterval(kCardInterval);
    }
    if (_totalCoins > 0) {
        cardsAppearingSequence->AppendCallback([self] {
            // The index after the last card stands for the coin tile; showCard goes by the flag
            // and uses no card view for it.
            if (ChestOpeningPanelHandler* p = self.get()) p->showCard(p->displayedCardsAmount, true);
        });
    }
    cardsAppearingSequence->AppendInterval(1.0f);
    cardsAppearingSequence->AppendCallback([self] {
        if (ChestOpeningPanelHandler* p = self.get()) p->showResult();
    });
    cardsAppearingSequence->SetUpdate(true)->SetTarget(gameObject())->OnComplete([self] {
        if (ChestOpeningPanelHandler* p = self.get()) p->cardsAppearingSequence = nullptr;
    });
}

// Makes one tile grow, turn upright and fly from the middle to its place, with the particles and
// sounds of its rarity. Slots of the cards must stay below displayedCardsAmount, which equals the
// size of selectedSkillCards.
void ChestOpeningPanelHandler::showCard(int slot, bool coinTile) {
    Transform* view = nullptr;
    RarityIds rarity = RarityIds::COMMON;
    if (coinTile) {
        GameObject* coins = CurrencyObject.get();
        if (!coins) return;
        view = coins->transform();
        if (Text* text = CurrencyText.get()) text->setText("x " + std::to_string(_totalCoins));
    } else {
        if (slot < 0 || slot >= static_cast<int>(SkillCardHandlers.size())) return;
        SkillCardHandler* card = SkillCardHandlers[static_cast<std::size_t>(slot)].get();
        if (!card) return;
        view = card->transform();
        if (Skill* skill = selectedSkillCards[static_cast<std::size_t>(slot)].get()) rarity = skill->UpgradePrices;
    }
    view->setLocalScale(Vector3::zero());
    tween::DOScale(view, 1.0f, 0.3f)->SetEase(tween::Ease::OutBack)->SetUpdate(true)->SetTarget(view);
    const float sign = Random::value() < 0.5f ? -1.0f : 1.0f;
    // The tile starts tilted by 30 to 45 degrees to either side.
    const float turn = sign * (30.0f + Random::range(0.0f, 15.0f));
    view->setLocalEulerAngles(Vector3(0, 0, turn));
    tween::DOLocalRotate(view, Vector3(0, 0, 0), 0.5f)->SetEase(tween::Ease::OutBack)->SetUpdate(true)->SetTarget(view);
    // The place given by layOutCards is read before the tile is moved to the centre; otherwise
    // there would be no target to fly to.
    const Vector3 rest = view->localPosition();
    view->setLocalPosition(Vector3(0, 0, rest.z));
    tween::DOLocalMove(view, rest, 0.5f)->SetEase(tween::Ease::OutBack)->SetUpdate(true)->SetTarget(view);

    const std::string effectPath =
        std::string(kParticlesPrefix) + (coinTile ? std::string("Gold") : std::string(enumToName(rarity).value_or("COMMON")));
    if (const GameObject* effectTemplate = Resources::loadTemplate(effectPath)) {
        GameObject* effect = instantiate(effectTemplate, view);
        effect->transform()->setLocalPosition(Vector3(0, 0, -15));
        effect->transform()->setLocalEulerAngles(Vector3(-90, 180, 0));
        effect->transform()->setLocalScale(Vector3(5, 5, 5));
        // Kept so that the effects can be destroyed on leaving; the card views they hang on are
        // reused by the next opening.
        cardEffects.emplace_back(effect);
    } else {
        Debug::logWarning("ChestOpeningPanelHandler: no card effect at '" + effectPath + "'");
    }
    GameData* gd = GameData::Instance();
    if (!gd || !gd->isSoundEnabled()) return;
    if (coinTile) {
        if (AudioManager* audio = AudioManager::Instance()) audio->playSound(SoundIds::SOUND_SHOW_TOKEN_GOLD);
    } else {
        playCardSounds(rarity);
    }
}

void ChestOpeningPanelHandler::playCardSounds(RarityIds rarity) {
    const RaritySpecs* specs = RarityConfig::getSpecs(rarity);
    AudioManager* audio = AudioManager::Instance();
    if (!specs || !audio) return;
    audio->playSound(specs->ShowSoundId);
    if (specs->AdditionalSoundId != SoundIds::SOUND_NONE) audio->playSound(specs->AdditionalSoundId);
    if (specs->AdditionalDelayedSoundId != SoundIds::SOUND_NONE && specs->DelayOfTheSound > 0) {
        const SoundIds delayed = specs->AdditionalDelayedSoundId;
        // The callback captures just the sound id and looks the audio manager up again, because it
        // runs after this method has returned.
        invoke(specs->DelayOfTheSound, [delayed] {
            if (AudioManager* a = AudioManager::Instance()) a->playSound(delayed);
        });
    }
}

void ChestOpeningPanelHandler::showResult() {
    // From here on TapToOpenClicked does nothing until the panel has been switched off.
    _resultShown = true;
    if (Transform* parent = ChestsParent.get()) {
        tween::Tweens::kill(parent);
        tween::DOScale(parent, 0.0f, 0.6f)->SetEase(tween::Ease::InBack)->SetDelay(0.02f)->SetUpdate(true)->SetTarget(parent);
    }
    setShown(ContinueButton, true);
    setShown(SkipAnimationButton, false);
    if (amountOfRefundedGems > 0) {
        setShown(BonusGemsParent, true);
        if (Text* text = BonusGemsAmountText.get())
            text->setText(std::to_string(static_cast<int>(std::ceil(amountOfRefundedGems))));
    }
    GameData* gd = GameData::Instance();
    // The first chest opened in the menu walks the player to Continue.
    if (gd && !gd->tutorialChestOpeningCompleted() && SceneManager::getActiveScene().name() == "MainMenu")
        if (GameObject* walk = TutorialChestOpening.get(); walk && !walk->activeSelf()) walk->setActive(true);
    // A player still in the tutorial is pointed at Continue, and offered nothing.
    if (!gd || !gd->isTutorialCompleted()) {
        if (TutorialManager* tutorial = TutorialManager::Instance())
            if (Button* button = ContinueButton.get()) tutorial->ShowTutorialHandOn(button->gameObject(), Vector2(0.35f, 0));
        return;
    }
    // Another chest is offered outside the main menu, and not again once the player has taken the
    // offer.
    const bool offer = SceneManager::getActiveScene().name() != "MainMenu" && !doubleRewardClicked;
    if (!offer) return;
    if (SkipDoubleChestButtonOnce) {
        setShown(DoubleChestButton, false);
        setShown(DoubleChestButtonByGems, false);
        return;
    }
    // Decides between paying with gems and watching a video. The gem button is shown once, while
    // the video button needs the loop below because a video can become ready later.
    _gemsOptionInForce = gd->IsRewardedVideoDisabledForGems(gemsAmount);
    if (_gemsOptionInForce) {
        end_screens::showGemsCounter();
        setShown(DoubleChestButton, false);
        setShown(DoubleChestButtonByGems, true);
    } else {
        // Stops an earlier loop first, so that one loop at most drives the buttons.
        stopButtonsRefresh();
        _buttonsRoutine = startCoroutine(refreshAnotherChestButtons());
    }
}

Coroutine ChestOpeningPanelHandler::refreshAnotherChestButtons() {
    // Has no end of its own: stopButtonsRefresh must end it, or it would bring the video button
    // back after a click has hidden it.
    while (true) {
        if (!_gemsOptionInForce) {
            setShown(DoubleChestButtonByGems, false);
            setShown(DoubleChestButton, end_screens::rewardedVideoReady());
        }
        co_await waitForSecondsRealtime(kButtonsRefreshSeconds);
    }
}

void ChestOpeningPanelHandler::stopButtonsRefresh() {
    if (_buttonsRoutine) stopCoroutine(_buttonsRoutine);
    _buttonsRoutine = CoroutineHandle();
}

void ChestOpeningPanelHandler::SkipAnimationClicked() {
    // The first skip finishes the opening and a second one the dealing. The local copy keeps hold
    // of the sequence, because its OnComplete clears the member.
    if (tween::SequencePtr opening = chestAnimationSequence) {
        if (chestClipTween) {
            // The clip is finished first, so the model stands open before the cards come.
            chestClipTween->Complete(true);
            chestClipTween = nullptr;
        }
        opening->Complete(true);
        // Without this return the same tap could also complete the dealing that has just begun.
        return;
    }
    if (tween::SequencePtr dealing = cardsAppearingSequence) dealing->Complete(true);
}

void ChestOpeningPanelHandler::destroyCardEffects() {
    for (const Ref<GameObject>& effect : cardEffects)
        if (GameObject* go = effect.get()) destroy(go);
    cardEffects.clear();
}

// ---------------------------------------------------------------------------------------------
// Another chest

void ChestOpeningPanelHandler::AnotherChestClicked() {
    // Done before the video starts, since the coming roll reuses the card views these effects are
    // attached to.
    destroyCardEffects();
    doubleRewardClicked = true;
    setShown(DoubleChestButton, false);
    setShown(DoubleChestButtonByGems, false);
    setShown(ContinueButton, false);
    // The refresh loop would otherwise show the video button again while the video runs.
    stopButtonsRefresh();
    end_screens::hideGemsCounter();
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_reward", std::map<std::string, std::string>{{"where", "anotherChest"}});
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", std::map<std::string, std::string>{{"where", "anotherChest"}});
    Ref<ChestOpeningPanelHandler> self(this);
    // The result comes back later. The analytics event is sent even if the panel is gone by then;
    // the rest needs the panel.
    end_screens::showRewardedVideo("anotherChest", [self](bool success) {
        SWRVE::EventBuilder payload;
        payload.AddParam("type", std::string("reward"))
            .AddParam("placement", std::string("anotherChest"))
            .AddParam("success", std::string(success ? "1" : "0"));
        SWRVE::SendEvent("ads.watch", payload);
        ChestOpeningPanelHandler* p = self.get();
        if (!p) return;
        if (success) {
            p->anotherChestGranted();
        } else {
            // No reward was earned, so the player gets the choice between another try and Continue
            // back.
            setShown(p->DoubleChestButton, true);
            setShown(p->ContinueButton, true);
        }
    });
}

void ChestOpeningPanelHandler::AnotherChestClickedByGems() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Tested before anything is hidden or destroyed, so a player short of gems finds the result
    // screen unchanged. Having exactly the price is enough.
    if (gd->getGems() < gemsAmount) {
        end_screens::showLackOfGems();
        return;
    }
    gd->spendGems(gemsAmount);
    destroyCardEffects();
    doubleRewardClicked = true;
    setShown(DoubleChestButton, false);
    setShown(DoubleChestButtonByGems, false);
    setShown(ContinueButton, false);
    stopButtonsRefresh();
    end_screens::hideGemsCounter();
    anotherChestGranted();
}

// Opens a chest again by switching the panel off and on, which passes through onDisable and
// onEnable and so makes a new roll and grant. With a single chest queued, that same chest is
// opened again.
void ChestOpeningPanelHandler::anotherChestGranted() {
    grantOpening();
    gameObject()->setActive(false);
    // Has to stand between the two switches: onDisable sets the flag back to true after the last
    // chest, and onEnable would then report a purchase that was not made.
    SendPurchaseAnalytics = false;
    gameObject()->setActive(true);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void ChestOpeningPanelHandler::OnContinueClicked() {
    if (GameData* gd = GameData::Instance()) gd->disableAndroidBackButton();
    // Closing first lets onDisable stop the running tweens before the continue action is called.
    ClosePanel();
    OnContinue();
}

void ChestOpeningPanelHandler::OnContinue() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->HideTutorialHand();
    destroyCardEffects();
    grantOpening();
    // Moved out and emptied before the call, so the action runs once and may set a new one for a
    // later opening.
    if (std::function<void()> action = std::move(ContinueButtonAction)) {
        ContinueButtonAction = nullptr;
        action();
    }
    if (GameData* gd = GameData::Instance()) gd->savePlayerData();
    // The scene changes only when the target is not the active one. The time scale goes back to 1
    // first, so a slowed or paused mission does not carry over.
    if (SceneManager::getActiveScene().name() != SceneToLoad) {
        Time::setTimeScale(1.0f);
        if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo(SceneToLoad);
    }
    // Both settings hold for one visit, so the next opening starts without a token limit and with
    // the offer allowed.
    ForcedTokensCount = 0;
    SkipDoubleChestButtonOnce = false;
}

void ChestOpeningPanelHandler::ClosePanel() { gameObject()->setActive(false); }

void ChestOpeningPanelHandler::onDisable() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->disableAndroidBackButton();
    stopButtonsRefresh();
    // The callbacks would still find the panel, since it is just switched off, and would go on
    // dealing cards; killing the tweens prevents that.
    if (chestClipTween) chestClipTween->Kill();
    chestClipTween = nullptr;
    if (chestAnimationSequence) chestAnimationSequence->Kill();
    chestAnimationSequence = nullptr;
    if (cardsAppearingSequence) cardsAppearingSequence->Kill();
    cardsAppearingSequence = nullptr;
    _resultShown = false;
    if (ChestsConfigs.size() > 1) {
        // The front chest is done, so the next onEnable finds its successor there. A queue of
        // three reopens twice, and the last chest stays in the queue.
        ChestsConfigs.erase(ChestsConfigs.begin());
        gd->startCoroutine(reopenAtEndOfFrame(Ref<ChestOpeningPanelHandler>(this)));
        return;
    }
    ActionAfterAllChestsOpened.invoke();
    SendPurchaseAnalytics = true;
}

// Sells a chest for gems and opens it in the given panel. It returns true only after a completed
// sale, which the callers use to hide themselves. The checks for gems and for a panel come before
// the charge, so a refused sale costs nothing.
bool ChestOpeningPanelHandler::sellForGems(ChestOpeningPanelHandler* panel, TokenCurrencyChest* chest, const char* seller) {
    GameData* gd = GameData::Instance();
    if (!gd || !chest) return false;
    if (gd->getGems() < chest->GemsCost) {
        // Reports the shortfall and not the price: 80 gems against a price of 100 gives 20.
        gd->notEnoughGemsForPurchase(chest->GemsCost - gd->getGems());
        return false;
    }
    if (!panel) {
        Debug::logError(std::string(seller) + ": no opening panel; the chest is not sold");
        return false;
    }
    gd->spendGems(chest->GemsCost);
    gd->savePlayerData();
    // Replaces the whole queue with this one chest, and must come before the switch-on, because
    // onEnable reads the front at once.
    panel->ChestsConfigs = {Ref<TokenCurrencyChest>(chest)};
    panel->gameObject()->setActive(true);
    SWRVE::EventBuilder payload;
    payload.AddParam("chestName", chest->ChestName);
    SWRVE::SendEvent("shop.clickBuyChest", payload);
    return true;
}

} // namespace hm::game
