/*
 * Places the four long lines that run from one chapter's last planet to the next chapter's first.
 * Initialize builds the lines once from a template, and SetLinksPositions then lays them out
 * around a given chapter, taking planet positions from ChapterMapUIHandler and the chapter count
 * from the campaign. The offset and map width must be set beforehand, since they are read at that
 * moment and kept for no later correction.
 */
#include "game/progression/maps/ChaptersLinksUIHandler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/maps/ChapterMapUIHandler.h"

namespace hm::game {

// Does nothing once the links exist or while the template is unset, so it can be called again. The
// template itself serves as link 1 and three copies follow. Both lists grow together, which keeps
// a link and its handler at the same index.
void ChaptersLinksUIHandler::Initialize() {
    if (!ChaptersLinks.empty() || !ChaptersLinkTemplate) return;
    Transform* parent = ChaptersLinkTemplate->transform()->parent();
    for (int i = 1; i <= kLinks; ++i) {
        GameObject* link = i == 1 ? ChaptersLinkTemplate.get() : instantiate(ChaptersLinkTemplate.get(), parent);
        link->setName("ChapterLink" + std::to_string(i));
        ChaptersLinks.emplace_back(link);
        ChapterLinksHandlers.emplace_back(link->getComponent<PlanetLinkUIHandler>());
    }
}

void ChaptersLinksUIHandler::SetLinksPositions(int chapterNumber) {
    GameData* gd = GameData::Instance();
    const GalaxyCampaign* campaign = gd ? gd->getCampaign() : nullptr;
    const int count = campaign ? campaign->GetDefinedChaptersAmount() : 0;
    // Gives a chapter's first and last planet positions, or nothing for a number outside 1 to
    // count or an empty layout; a link with either end missing is hidden.
    auto ends = [&](int k) -> std::optional<std::pair<Vector2, Vector2>> {
        if (k < 1 || k > count) return std::nullopt;
        const std::vector<Vector2> layout = ChapterMapUIHandler::GetPlanetsLocalPositions(k);
        if (layout.empty()) return std::nullopt;
        return std::make_pair(layout.front() + mapElementsOffset, layout.back() + mapElementsOffset);
    };
    const Vector2 w = mapWidth;
    struct Join {
        int from, to;
        Vector2 fromShift, toShift;
    };
    // Neighbouring maps sit whole map widths away, so each end is shifted by its chapter's
    // distance from the centre. At chapter 1 the first two joins start from chapters -1 and 0 and
    // stay hidden.
    const Join joins[kLinks] = {
        {chapterNumber - 2, chapterNumber - 1, w * -2.0f, w * -1.0f},
        {chapterNumber - 1, chapterNumber, w * -1.0f, Vector2()},
        {chapterNumber, chapterNumber + 1, Vector2(), w},
        {chapterNumber + 1, chapterNumber + 2, w, w * 2.0f},
    };
    for (int k = 0; k < kLinks && k < static_cast<int>(ChaptersLinks.size()); ++k) {
        GameObject* link = ChaptersLinks[static_cast<std::size_t>(k)].get();
        if (!link) continue;
        const auto a = ends(joins[k].from);
        const auto b = ends(joins[k].to);
        const bool shown = a && b;
        link->setActive(shown);
        if (!shown) continue;
        const Vector2 from = a->second + joins[k].fromShift;
        const Vector2 to = b->first + joins[k].toShift;
        if (auto* rect = dynamic_cast<RectTransform*>(link->transform())) {
            rect->setAnchoredPosition((from + to) * 0.5f);
            // Read back after the anchored position is set, so that only z changes here.
            const Vector3 local = rect->localPosition();
            rect->setLocalPosition(Vector3(local.x, local.y, 500));
            // The line is 50 units shorter than the gap, and never negative: a gap of 30 gives
            // length 0.
            rect->setSizeDelta(Vector2(std::max(0.0f, Vector2::distance(from, to) - 50), rect->sizeDelta().y));
            const Vector2 d = to - from;
            float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
            // Brings atan2's negative angles into 0 to 360: a line straight down gives -90, stored
            // as 270.
            if (angle < 0) angle += 360.0f;
            rect->setLocalEulerAngles(Vector3(0, 0, angle));
        }
        // The number passed equals joins[k].to: for chapter 5 the links get 4, 5, 6 and 7.
        if (PlanetLinkUIHandler* handler = ChapterLinksHandlers[static_cast<std::size_t>(k)].get())
            handler->SetEndChapter(chapterNumber + k - 1);
    }
}

} // namespace hm::game
