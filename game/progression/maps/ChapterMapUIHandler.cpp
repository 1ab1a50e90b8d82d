/*
 * Builds a chapter map from templates and lays its planets out repeatably from the chapter number.
 * Initialize has to come first: it gathers the planet and link handlers and sizes the shared
 * bounds that the layout reads. SetChapter then refills those same widgets for whichever chapter
 * is asked for, matching missions, positions and miniatures by the planet's 0-based index and
 * hiding the surplus. Selections travel the other way, from a planet's events out through the
 * map's own.
 */
#include "game/progression/maps/ChapterMapUIHandler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/Chapter.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

// Holds until a map is initialized; each Initialize on a RectTransform overwrites it, so the last
// one sets the area for every map.
Rect ChapterMapUIHandler::planetsBounds{0, 0, 900, 420};

namespace {

// The least vertical distance between one planet and the next.
constexpr float kPlanetStep = 150.0f;

GalaxyCampaign* campaign() {
    GameData* gd = GameData::Instance();
    return gd ? gd->getCampaign() : nullptr;
}

// Places a line between two points of its parent: centred, as long as the gap less `shorten`,
// turned along it.
void placeLine(RectTransform* line, Vector2 a, Vector2 b, float shorten, std::optional<float> depth = std::nullopt) {
    const Vector2 mid = (a + b) * 0.5f;
    // Depth is read before the move and written back after it, so the line keeps its z unless the
    // caller gives another.
    const float z = depth ? *depth : line->localPosition().z;
    line->setAnchoredPosition(mid);
    Vector3 local = line->localPosition();
    line->setLocalPosition(Vector3(local.x, local.y, z));
    // Never negative: points 100 apart shortened by 120 give a length of 0.
    line->setSizeDelta(Vector2(std::max(0.0f, Vector2::distance(a, b) - shorten), line->sizeDelta().y));
    const Vector2 d = b - a;
    // atan2 gives -180 to 180 degrees; negative angles are turned into their positive equal, so
    // -30 becomes 330.
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    if (angle < 0) angle += 360.0f;
    line->setLocalEulerAngles(Vector3(0, 0, angle));
}

} // namespace

void ChapterMapUIHandler::Initialize() {
    planetsUIHandlers.clear();
    planetLinks.clear();
    if (PlanetTemplate) {
        Transform* parent = PlanetTemplate->transform()->parent();
        // Every copy is made before any planet is subscribed to: a copy carries the notifications
        // of what it was copied from.
        std::vector<GameObject*> planets{PlanetTemplate.get()};
        // The template itself serves as planet 1, so seven copies make up the eight.
        for (int i = 2; i <= kPlanets; ++i) planets.push_back(instantiate(PlanetTemplate.get(), parent));
        for (int i = 1; i <= kPlanets; ++i) {
            GameObject* planet = planets[static_cast<std::size_t>(i - 1)];
            planet->setName("Planet " + std::to_string(i));
            auto* handler = planet->getComponent<PlanetUIHandler>();
            // All planets come from one template, so either each has the handler or none does.
            // That keeps list index i on planet i + 1, which GetPlanetHandler relies on.
            if (!handler) continue;
            // The lambdas hold a bare pointer to this map, so a planet must not raise these events
            // once the map is gone.
            handler->PlanetSelected.add([this](Mission* m, int p) { PlanetSelected.invoke(m, p); });
            handler->UnavailablePlanetSelected.add([this] { UnavailablePlanetSelected.invoke(); });
            planetsUIHandlers.emplace_back(handler);
        }
    }
    if (PlanetLinkTemplate) {
        Transform* parent = PlanetLinkTemplate->transform()->parent();
        for (int i = 1; i <= kLinks; ++i) {
            GameObject* link = i == 1 ? PlanetLinkTemplate.get() : instantiate(PlanetLinkTemplate.get(), parent);
            link->setName("PlanetLink " + std::to_string(i));
            link->setActive(false);
            // First among its siblings, so a line lies beneath the planets that share its parent;
            // the locked notice is moved last for the opposite reason.
            link->transform()->setAsFirstSibling();
            if (auto* handler = link->getComponent<PlanetLinkUIHandler>()) planetLinks.emplace_back(handler);
        }
    }
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        const float aspect = Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 16.0f / 9.0f;
        // Width is scaled against a 4:3 screen while height stays: at 16:9 the factor is 1.333, so
        // 900 becomes 1200. The factor multiplies the current width, so Initialize must run only
        // once per map.
        rect->setSizeDelta(Vector2(aspect / (4.0f / 3.0f) * rect->sizeDelta().x, rect->sizeDelta().y));
        planetsBounds = Rect(0, 0, rect->sizeDelta().x, rect->sizeDelta().y);
    }
    if (LockedChapterInfo) LockedChapterInfo->transform()->setAsLastSibling();
}

std::vector<Vector2> ChapterMapUIHandler::GetPlanetsLocalPositions(int chapterNumber) {
    std::vector<Vector2> positions;
    const GalaxyCampaign* c = campaign();
    const int n = c && chapterNumber >= 1 && chapterNumber <= c->GetDefinedChaptersAmount()
                      ? c->GetChapterMissionsCount(chapterNumber)
                      : 0;
    if (n <= 0) return positions;
    const float W = planetsBounds.width;
    const float H = planetsBounds.height;
    // Seeds depend on the chapter and the planet index alone: chapter 3 uses 3702 for its first
    // planet, then 1237 and 2471. How many draws one planet makes therefore can't disturb the
    // next.
    Random::initState(chapterNumber * 1234);
    positions.emplace_back(0.0f, Random::range(0.0f, H));
    for (int i = 1; i < n; ++i) {
        Random::initState(chapterNumber + 1234 * i);
        const float y = positions.back().y;
        // The room left on each side beyond the fixed step. With a height of 420 and y at 200,
        // below is 50 and above is 70, so a draw from 0 to 120 goes up when it passes 50. The next
        // planet then lands between 350 and 420, or else between 0 and 50. With no room below it
        // goes up without a draw.
        const float below = std::max(0.0f, y - kPlanetStep);
        const float above = std::max(0.0f, H - y - kPlanetStep);
        bool up;
        if (below <= 0) up = true;
        else if (above <= 0) up = false;
        else up = Random::range(0.0f, below + above) > below;
        const float next = up ? y + kPlanetStep + Random::range(0.0f, above) : y - kPlanetStep - Random::range(0.0f, below);
        // The loop runs only for n of 2 or more, so the divisor is at least 1. Five planets across
        // 900 stand at 0, 225, 450, 675 and 900.
        positions.emplace_back(W / static_cast<float>(n - 1) * static_cast<float>(i), next);
    }
    float meanY = 0;
    for (Vector2& p : positions) {
        // Moves the origin from the corner to the centre of the bounds; taking off the mean height
        // afterwards centres the group vertically on 0.
        p -= Vector2(W / 2, H / 2);
        meanY += p.y;
    }
    meanY /= static_cast<float>(positions.size());
    for (Vector2& p : positions) p.y -= meanY;
    return positions;
}

// A Fisher-Yates shuffle: from the last slot down, each is swapped with a random one at or before
// it, itself included. The same seed and count give the same order; a count of 0 or less gives an
// empty list but still reseeds the generator.
std::vector<int> ChapterMapUIHandler::randomPermutation(int seed, int count) {
    std::vector<int> order(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    Random::initState(seed);
    for (int k = count - 1; k >= 1; --k) {
        const int j = Random::range(0, k + 1);
        std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

std::vector<int> ChapterMapUIHandler::getCityMiniatureSprites(int chapterNumber) {
    const GalaxyCampaign* c = campaign();
    if (!c || chapterNumber < 1 || chapterNumber > c->GetDefinedChaptersAmount()) return {};
    const int n = c->GetChapterMissionsCount(chapterNumber);
    std::vector<int> order = randomPermutation(chapterNumber, n);
    // With 6 planets and 4 miniatures, four entries remain and two planets go without a miniature.
    order.resize(std::min(order.size(), c->CityMiniatures.size()));
    return order;
}

void ChapterMapUIHandler::SetChapter(int chapterNumber) {
    // Stored before the check, so RefreshChapter tries the same number again even after it was
    // refused and the map hidden.
    currentChapterNumber = chapterNumber;
    GalaxyCampaign* c = campaign();
    if (!c || chapterNumber < 1 || chapterNumber > c->GetDefinedChaptersAmount()) {
        currentChapter = nullptr;
        gameObject()->setActive(false);
        return;
    }
    Chapter* chapter = c->GetChapter(chapterNumber);
    currentChapter = chapter;
    const int n = c->GetChapterMissionsCount(chapterNumber);
    const int first = c->GetChapterFirstPlanetNumber(chapterNumber);
    const std::vector<Vector2> layout = GetPlanetsLocalPositions(chapterNumber);
    const std::vector<int> miniatures = getCityMiniatureSprites(chapterNumber);
    for (std::size_t i = 0; i < planetsUIHandlers.size(); ++i) {
        PlanetUIHandler* planet = planetsUIHandlers[i].get();
        if (!planet) continue;
        // The layout test keeps layout[i] in range for widgets beyond the chapter's planets.
        const bool shown = static_cast<int>(i) < n && i < layout.size();
        planet->gameObject()->setActive(shown);
        if (!shown) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(planet->transform())) rect->setAnchoredPosition(layout[i]);
        planet->SetMission(chapter ? chapter->Missions[i].get() : nullptr, first + static_cast<int>(i));
        std::string sprite;
        // The list runs from miniature to planet, so it is searched backwards here. It is a
        // permutation, so at most one entry matches; a planet without one is given an empty name.
        for (std::size_t m = 0; m < miniatures.size(); ++m)
            if (miniatures[m] == static_cast<int>(i)) sprite = c->CityMiniatures[m];
        planet->SetCityMiniatureSprite(sprite);
    }
    for (std::size_t i = 0; i < planetLinks.size(); ++i) {
        PlanetLinkUIHandler* link = planetLinks[i].get();
        if (!link) continue;
        // One link fewer than planets: link i joins planets i and i + 1 and carries the number of
        // the second.
        const bool shown = static_cast<int>(i) < n - 1 && i + 1 < layout.size();
        link->gameObject()->setActive(shown);
        if (!shown) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(link->transform())) placeLine(rect, layout[i], layout[i + 1], 120.0f);
        link->SetEndMission(first + static_cast<int>(i) + 1);
    }
    if (LockedChapterInfo) LockedChapterInfo->SetChapter(chapterNumber);
    // Also brings back a map that an earlier out-of-range number had hidden.
    gameObject()->setActive(true);
}

PlanetUIHandler* ChapterMapUIHandler::GetPlanetHandler(int positionInChapter) const {
    if (positionInChapter < 1 || positionInChapter > static_cast<int>(planetsUIHandlers.size())) return nullptr;
    return planetsUIHandlers[static_cast<std::size_t>(positionInChapter - 1)].get();
}

// Counts from 0, unlike GetPlanetHandler: link 0 joins planets 1 and 2. Null outside the list.
PlanetLinkUIHandler* ChapterMapUIHandler::GetLinkHandler(int index) const {
    if (index < 0 || index >= static_cast<int>(planetLinks.size())) return nullptr;
    return planetLinks[static_cast<std::size_t>(index)].get();
}

// Adds up positions only; the parents' scale and rotation play no part. The walk ends at
// targetParent, at the root or after ten levels, so a target that isn't a parent of this map still
// yields a sum.
Vector2 ChapterMapUIHandler::GetMapElementsRelativeOffset(const Transform* targetParent) const {
    Vector2 sum;
    const Transform* t = transform();
    for (int level = 0; t && t != targetParent && level < 10; ++level, t = t->parent())
        sum += Vector2(t->localPosition().x, t->localPosition().y);
    return sum;
}

} // namespace hm::game
