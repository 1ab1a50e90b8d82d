#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/progression/campaign/Chapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/scenery/Map3DEffectsHandler.h"
#include "game/progression/campaign/CityTileTypeSettings.h"
#include "game/progression/maps/CityMapZoom.h"
#include "game/progression/maps/CityTileView.h"
#include "game/progression/maps/MissionDetailsPopup.h"

namespace hm {
class Material;
}

namespace hm::game {

class Chapter;
struct CityTile;

// The city map: one chapter's tiles as a diamond seen from above, rebuilt as their missions are
// won; a mission opens next to the starting tile or a finished one. The next chapter can be
// previewed (nothing there can be played) through a fade to black.
class CityMapPanel : public Behaviour {
    HM_COMPONENT(CityMapPanel)

public:
    static constexpr Vector2Int NEIGHBOURS[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    static constexpr float kFadeSeconds = 0.75f;

    Ref<CityTileTypeSettings> cityMapSettings;
    Ref<GameObject> cityTileViewTemplate;
    Ref<Text> chapterText;
    Ref<Transform> mapContainer;
    Ref<MissionDetailsPopup> missionDetailsPopup;
    Ref<Image> background;
    Ref<GameObject> nextChapterButton;
    Ref<GameObject> prevChapterButton;
    Ref<Image> fade;
    Ref<Map3DEffectsHandler> map3DEffectsHandler;
    Ref<CityMapZoom> cityMapZoom;

    bool IsMissionPlayable(const CityTile* tile);
    void ShowChapter(Chapter* chapter, bool fromScroll);
    void ClearMap();
    void CreateTile(int x, int y, Vector2 tileSize, float tileOffset, Vector2Int mapSize, Chapter* chapter);
    void OnCityTileClicked(CityTileView* view, CityTile* tileData);
    void OnShowNextMap();
    void OnShowCurrentMap();

    Chapter* displayedChapter() const { return _displayedChapter.get(); }
    Chapter* currentChapter() const { return _currentChapter.get(); }
    bool isFading() const { return static_cast<bool>(currentTween); }
    // The tile views in the order they were made.
    const std::vector<Ref<CityTileView>>& tileViews() const { return _tileViews; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void fadeTo(Chapter* chapter);
    void UpdateFade(float alpha);
    void CompleteTween();
    bool playableHere(const CityTile* tile);

    Ref<Chapter> _currentChapter;
    Ref<Chapter> _displayedChapter;
    tween::TweenPtr currentTween;
    std::shared_ptr<Material> grayedOutMaterial;
    std::vector<Ref<CityTileView>> _tileViews;
};

} // namespace hm::game
