/*
 * Builds a chapter's tile map and handles clicks and chapter previews. onEnable picks the current
 * chapter and hands it to ShowChapter, which clears the old tiles and creates new ones; the two
 * button methods reach ShowChapter through fadeTo instead. _currentChapter is the one being played
 * and _displayedChapter the one on screen, and missions are playable only while they match. A held
 * currentTween marks a fade and blocks clicks and further fades.
 */
#include "game/progression/maps/CityMapPanel.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/CityTile.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/maps/MapMaterials.h"
#include "game/progression/maps/MissionEnemies.h"

namespace hm::game {

using namespace hm::tween;

namespace {

std::string cellText(Vector2Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

} // namespace

void CityMapPanel::awake() { grayedOutMaterial = MapMaterials::grayedOut(); }

void CityMapPanel::onEnable() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (GalaxyCampaign* campaign = gd->getCampaign()) campaign->ReloadAssets();
    _currentChapter = gd->GetCurrentChapter();
    ShowChapter(_currentChapter.get(), false);
}

// Dropping the tween matters as much as killing it: a leftover one would keep isFading true and
// block input after the panel is enabled again.
void CityMapPanel::onDisable() {
    if (currentTween) currentTween->Kill();
    currentTween.reset();
    if (fade) fade->gameObject()->setActive(false);
}

// An unfinished mission is open on the starting tile, beside a finished mission, or beside a
// starting tile that has no mission. With such a start at (0, 0), tiles (1, 0) and (0, 1) are open
// at once. Other neighbours without a mission open nothing.
bool CityMapPanel::IsMissionPlayable(const CityTile* tile) {
    Chapter* chapter = _displayedChapter.get();
    GameData* gd = GameData::Instance();
    if (!chapter || !gd || !tile || !tile->mission.get() || gd->IsMissionComplete(tile->mission.get())) return false;
    const CityTile* start = chapter->GetStartingTile();
    if (start && tile->position == start->position) return true;
    for (Vector2Int offset : NEIGHBOURS) {
        const Vector2Int cell = tile->position + offset;
        // Tiles on the border have neighbours off the map, such as (-1, 0), so the cell is checked
        // before the lookup.
        if (!chapter->IsPositionValid(cell)) continue;
        const CityTile* next = chapter->GetTile(cell);
        if (!next) continue;
        if (Mission* mission = next->mission.get()) {
            if (gd->IsMissionComplete(mission)) return true;
        } else if (start && next->position == start->position) {
            return true;
        }
    }
    return false;
}

// Adds the preview rule to IsMissionPlayable: on a chapter other than the current one nothing is
// playable, whatever its neighbours say.
bool CityMapPanel::playableHere(const CityTile* tile) {
    return _displayedChapter && _displayedChapter.get() == _currentChapter.get() && IsMissionPlayable(tile);
}

void CityMapPanel::ClearMap() {
    _tileViews.clear();
    MissionEnemies::clearChildren(mapContainer.get());
}

// Records the chapter first, because CreateTile reads _displayedChapter through playableHere. A
// null chapter leaves an empty map.
void CityMapPanel::ShowChapter(Chapter* chapter, bool fromScroll) {
    _displayedChapter = chapter;
    GameData* gd = GameData::Instance();
    if (chapterText) {
        chapterText->setText(Localizer::text("ZONE") + " " + std::to_string(gd ? gd->GetChapterNumber(chapter) : 0));
        if (fromScroll) {
            // Finishes any punch still running and restores full scale, so that repeated scrolls
            // don't start from a half-scaled label. SetTarget below ties the new tween to this
            // transform.
            Tweens::complete(chapterText->transform());
            chapterText->transform()->setLocalScale(Vector3::one());
            DOPunchScale(chapterText->transform(), Vector3(0.2f, 0.2f, 0.2f), 0.25f, 1, 1)
                ->SetEase(Ease::OutExpo)
                ->SetTarget(chapterText->transform());
        }
    }
    ClearMap();
    if (!chapter) return;
    const Vector2Int size = chapter->GetMapSize();
    const CityBackground* bg = cityMapSettings ? cityMapSettings->GetBackground(size) : nullptr;
    if (bg && background) {
        background->setSprite(SpriteAtlas::get(bg->image));
        background->rectTransform()->setAnchoredPosition(cityMapSettings->centerPosition);
    } else {
        Debug::logError("No background found for size " + cellText(size));
    }
    const Vector2 tileSize = cityMapSettings ? cityMapSettings->tileSize : Vector2(200, 100);
    const float tileOffset = cityMapSettings ? cityMapSettings->tileOffset : 0.0f;
    const int m = std::max(size.x, size.y);
    // Walks the diagonals where x + y = d, so tiles are made row by row from the top of the
    // diamond down. A 3 by 2 map gives (0,0), (0,1), (1,0), (1,1), (2,0), (2,1); cells outside the
    // map are skipped.
    for (int d = 0; d <= 2 * m - 2; ++d)
        for (int x = 0; x <= d; ++x) {
            const int y = d - x;
            if (x >= size.x || y >= size.y) continue;
            CreateTile(x, y, tileSize, tileOffset, size, chapter);
        }
    if (cityMapZoom) cityMapZoom->ZoomMap();
    // The next button shows on the current chapter and the previous button on a preview, never
    // both.
    const bool current = chapter == _currentChapter.get();
    if (nextChapterButton) nextChapterButton->setActive(current);
    if (prevChapterButton) prevChapterButton->setActive(!current);
}

void CityMapPanel::CreateTile(int x, int y, Vector2 tileSize, float tileOffset, Vector2Int mapSize, Chapter* chapter) {
    if (x >= mapSize.x || y >= mapSize.y || !cityTileViewTemplate || !mapContainer || !chapter) return;
    CityTile* tile = chapter->GetTile(Vector2Int(x, y));
    GameObject* go = instantiate(cityTileViewTemplate.get(), mapContainer.get());
    go->setName("Tile_" + std::to_string(x) + "_" + std::to_string(y));
    go->setActive(true);
    // Half the difference of the sides centres a map that isn't square. For 4 by 2, k is -1 and x
    // - y, which runs from -1 to 3, becomes -2 to 2. With 200 by 100 tiles and no gap on a 3 by 3
    // map, k is 0, tile (0, 0) lands at (0, 50) and tile (2, 0) at (200, -50).
    const float k = static_cast<float>(mapSize.y - mapSize.x) / 2.0f;
    if (auto* rect = dynamic_cast<RectTransform*>(go->transform()))
        rect->setAnchoredPosition(Vector2((tileSize.x / 2 + tileOffset) * (static_cast<float>(x - y) + k),
                                          (tileSize.y + tileOffset) * (static_cast<float>(mapSize.y - 1 - x - y) - k) / 2 -
                                              tileSize.y / 2));
    auto* view = go->getComponent<CityTileView>();
    if (!view) return;
    _tileViews.emplace_back(view);
    // A cell without a tile keeps its bare view but gets no picture and no click handler.
    if (!tile) return;
    GameData* gd = GameData::Instance();
    Mission* mission = tile->mission.get();
    // A tile without a mission counts as complete and so shows its rebuilt picture.
    const bool complete = !mission || (gd && gd->IsMissionComplete(mission));
    const bool playable = playableHere(tile);
    CityTileTypeDefinition* type = tile->tileType.get();
    view->SetImage(type ? (complete ? type->rebuild : type->destroyed) : std::string(), tileSize);
    view->Init(complete, playable);
    view->AddDecorations(tile->decorations, tileSize, tileOffset);
    Ref<CityMapPanel> self(this);
    Ref<CityTileView> viewRef(view);
    Ref<Chapter> chapterRef(chapter);
    const Vector2Int cell(x, y);
    // The click looks the tile up again by its cell instead of keeping a tile pointer, and does
    // nothing if the panel or chapter is gone.
    view->onCityTileSelected.add([self, viewRef, chapterRef, cell] {
        if (self && chapterRef) self->OnCityTileClicked(viewRef.get(), chapterRef->GetTile(cell));
    });
    // Tiles neither complete nor playable get no effects, so these mark finished and open places.
    if ((complete || playable) && type) {
        const auto& shown = complete ? type->rebuildEffects : type->destroyedEffects;
        view->AddEffects(shown);
        if (map3DEffectsHandler) {
            std::vector<const CityMapTileEffect*> effects;
            for (const auto& ref : shown)
                if (const CityMapTileEffect* e = ref.get()) effects.push_back(e);
            map3DEffectsHandler->Show(effects);
        }
    }
}

// A locked mission still opens the popup, which is told whether it can be played. Clicks are
// ignored during a fade or on a tile without a mission.
void CityMapPanel::OnCityTileClicked(CityTileView* view, CityTile* tileData) {
    (void)view;
    if (!tileData || !tileData->mission.get() || isFading() || !missionDetailsPopup) return;
    missionDetailsPopup->gameObject()->setActive(true);
    missionDetailsPopup->RegisterGreyOutMaterial(grayedOutMaterial);
    missionDetailsPopup->SetMission(tileData->mission.get());
    missionDetailsPopup->SetMissionPlayable(playableHere(tileData));
}

void CityMapPanel::UpdateFade(float alpha) {
    if (fade) fade->setColor(Color(0, 0, 0, alpha));
}

// Clearing currentTween is what ends isFading and lets input through again.
void CityMapPanel::CompleteTween() {
    if (fade) fade->gameObject()->setActive(false);
    currentTween.reset();
}

// Darkens for 0.75 seconds, swaps the chapter while the screen is fully black, then clears for
// another 0.75. The callbacks test self because the panel may go away meanwhile.
void CityMapPanel::fadeTo(Chapter* chapter) {
    if (fade) fade->gameObject()->setActive(true);
    UpdateFade(0);
    Ref<CityMapPanel> self(this);
    Ref<Chapter> target(chapter);
    auto fadeStep = [self](float from, float to) {
        return Tweens::to<float>([self](const float& a) { if (self) self->UpdateFade(a); }, from, to, kFadeSeconds)
            ->SetEase(Ease::Linear);
    };
    SequencePtr sequence = Tweens::sequence();
    sequence->Append(fadeStep(0, 1));
    sequence->AppendCallback([self, target] {
        if (self) self->ShowChapter(target.get(), true);
    });
    sequence->Append(fadeStep(1, 0));
    sequence->OnComplete([self] {
        if (self) self->CompleteTween();
    });
    currentTween = sequence;
}

void CityMapPanel::OnShowNextMap() {
    if (isFading()) return;
    GameData* gd = GameData::Instance();
    // Counts from the current chapter, not the displayed one, so a preview reaches no further than
    // one chapter ahead.
    Chapter* next = gd ? gd->GetNextChapter(_currentChapter.get()) : nullptr;
    if (!next) return;
    fadeTo(next);
}

void CityMapPanel::OnShowCurrentMap() {
    if (isFading()) return;
    fadeTo(_currentChapter.get());
}

} // namespace hm::game
