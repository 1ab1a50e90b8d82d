/*
 * Fills an offer's header and its description lines from a ShopOffer. Items are first gathered
 * into entries, optionally merged, and the entries are then laid onto the available text lines in
 * order. Each line is restyled on every call, since the same line may show an item with an icon
 * one time and without one the next.
 */
#include "game/shop/Shop3DOfferUIHandler.h"

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/text/Strings.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizer.h"

namespace hm::game {

void Shop3DOfferUIHandler::SetDisplayedOffer(const ShopOffer& displayedOffer) {
    if (Text* header = HeaderText.get()) header->setText(Localizer::text(displayedOffer.Name));
    struct Entry {
        const ShopItem* item;
        int total;
    };
    std::vector<Entry> entries;
    for (const ShopOffer::Item& item : displayedOffer.ShopItems) {
        if (!item) continue;
        // Items count as alike when their Name matches, and the first one supplies the text and
        // icon. Two such items of 100 and 50 become one line of 150.
        if (CanMergSameItems) {
            bool merged = false;
            for (Entry& e : entries)
                if (e.item->Name == item->Name) {
                    e.total += item->GetAmount();
                    merged = true;
                    break;
                }
            if (merged) continue;
        }
        entries.push_back({item.get(), item->GetAmount()});
    }
    // Lines without an entry are switched off; entries beyond the last line are not shown.
    for (std::size_t i = 0; i < DescriptionTexts.size(); ++i) {
        Text* line = DescriptionTexts[i].get();
        if (!line) continue;
        const bool shown = i < entries.size();
        line->gameObject()->setActive(shown);
        if (!shown) continue;
        const ShopItem* item = entries[i].item;
        const std::string text =
            CanMergSameItems ? item->GetLocalizedDescriptionFixedAmount(entries[i].total) : item->GetLocalizedDescription();
        // The texts carry a line break as a backslash followed by a capital N, which is turned
        // into a real newline here.
        line->setText(Strings::replace(text, "\\N", "\n"));
        auto* rect = dynamic_cast<RectTransform*>(line->transform());
        Transform* iconChild = line->transform()->childCount() > 0 ? line->transform()->getChild(0) : nullptr;
        auto* fitter = line->gameObject()->getComponent<ContentSizeFitter>();
        if (!item->CurrencyIcon.empty()) {
            if (iconChild) {
                iconChild->gameObject()->setActive(true);
                if (auto* icon = iconChild->gameObject()->getComponent<Image>())
                    icon->setSprite(SpriteAtlas::get(item->CurrencyIcon));
            }
            const Vector3 p = line->transform()->localPosition();
            // The offset is set outright rather than added, so repeated calls do not push the line
            // further left.
            line->transform()->setLocalPosition({-10, p.y, p.z});
            if (fitter) fitter->setEnabled(true);
        } else {
            if (iconChild) iconChild->gameObject()->setActive(false);
            const Vector3 p = line->transform()->localPosition();
            line->transform()->setLocalPosition({0, p.y, p.z});
            // The fitter goes off before the width is set, since an active one would size the line
            // to its text again.
            if (fitter) fitter->setEnabled(false);
            if (rect) rect->setSizeDelta(Vector2(PlainLineWidth, rect->sizeDelta().y));
        }
    }
}

} // namespace hm::game
