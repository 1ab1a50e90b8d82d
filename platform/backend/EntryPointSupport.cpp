/*
 * Converts C arguments to JSON and replies to records, and wraps the client's requests in two
 * common shapes. Both shapes turn a negative reply and a missing reply into the same failed
 * completion. Completions are posted to the client's queue instead of being called from the reply
 * handler, so they run in a later step with their own copy of the label.
 */
#include "platform/backend/EntryPointSupport.h"

#include "server/Protocol.h"

namespace hm::platform::backend::entry {

using server::Protocol;

JsonValue idList(const int32_t* ids, int32_t count) {
    JsonValue list = JsonValue::array();
    if (!ids || count <= 0) return list;
    for (int32_t i = 0; i < count; ++i) list.push_back(ids[i]);
    return list;
}

std::vector<std::string> textList(const char* const* texts, int32_t count) {
    std::vector<std::string> out;
    if (!texts || count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) out.push_back(text(texts[i]));
    return out;
}

// Each missing field falls back to 0, false or empty text, so a partial entry still yields a
// player.
PlayerRecord playerFromJson(const JsonValue& p) {
    PlayerRecord r;
    r.accountId = Protocol::readUInt32(p, "accountId").value_or(0);
    r.playerName = Protocol::readString(p, "name").value_or("");
    r.customData = Protocol::readString(p, "customData").value_or("");
    r.isPresent = Protocol::readBool(p, "isPresent").value_or(false);
    r.state = Protocol::readString(p, "state").value_or("");
    if (p.contains("networks") && p["networks"].is_array())
        for (const auto& n : p["networks"]) {
            NetworkRecord net;
            net.networkType = static_cast<uint8_t>(Protocol::readUInt32(n, "type").value_or(0));
            net.networkId = Protocol::readString(n, "id").value_or("");
            r.networks.push_back(std::move(net));
        }
    return r;
}

JsonValue networksJson(SCHandle networks, const char* caller) {
    JsonValue nets = JsonValue::array();
    if (networks == 0) return nets;
    auto* array = HandleTable::instance().get<ArrayRecord>(networks, caller);
    // The kind check is what makes the cast below valid; an array of another kind gives an empty
    // list, just as handle 0 does.
    if (array && array->elementKind == RecordKind::Network)
        for (const auto& item : array->items) {
            const auto& n = static_cast<const NetworkRecord&>(*item);
            JsonValue e = JsonValue::object();
            e["type"] = n.networkType;
            e["id"] = n.networkId;
            nets.push_back(std::move(e));
        }
    return nets;
}

void statusRequest(const char* op, JsonValue args, bool needsCheckIn, uint32_t askId, std::string label,
                   SCStatusCompletion cb, std::function<void(const JsonValue&)> onSuccess,
                   std::optional<SocialEvent> complete, std::optional<SocialEvent> failed) {
    Client& c = Client::instance();
    c.request(
        op, std::move(args), needsCheckIn,
        [askId, label, cb, onSuccess, complete, failed](const JsonValue& r) {
            Client& client = Client::instance();
            bool succeeded = ok(r);
            // Runs before the event and the completion are raised, so data it stores is already in
            // place when the game hears of the success.
            if (succeeded && onSuccess) onSuccess(r);
            if (succeeded && complete) client.event(*complete);
            if (!succeeded && failed) client.event(*failed);
            // The label pointer is valid only during the call, because the text belongs to the
            // posted callback.
            if (cb) client.post([cb, askId, label, succeeded] { cb(askId, label.c_str(), succeeded ? 1 : 0); });
        },
        [askId, label, cb, failed] {
            Client& client = Client::instance();
            if (failed) client.event(*failed);
            if (cb) client.post([cb, askId, label] { cb(askId, label.c_str(), 0); });
        });
}

// Sent with the check-in requirement on. The handler keeps listKey as a bare pointer, so it must
// outlive the request, as a string literal does.
void arrayRequest(const char* op, JsonValue args, uint32_t askId, std::string label, SCHandleCompletion cb,
                  const char* listKey, RecordKind kind, ItemMaker makeItem,
                  std::function<void(const JsonValue&)> onSuccess) {
    Client::instance().request(
        op, std::move(args), true,
        [askId, label, cb, listKey, kind, makeItem, onSuccess](const JsonValue& r) {
            bool succeeded = ok(r);
            // Shared because std::function needs a copyable callable and both the handler and the
            // posted call hold this array.
            auto array = std::make_shared<ArrayRecord>(kind);
            if (succeeded && r.contains(listKey) && r[listKey].is_array())
                for (const auto& e : r[listKey])
                    if (auto item = makeItem(e)) array->items.push_back(std::move(item));
            if (succeeded && onSuccess) onSuccess(r);
            if (cb)
                Client::instance().post([cb, askId, label, array, succeeded] {
                    SCHandle h = succeeded ? HandleTable::instance().add(array->clone()) : 0;
                    cb(askId, label.c_str(), h, succeeded ? 1 : 0);
                });
        },
        [askId, label, cb] {
            if (cb) Client::instance().post([cb, askId, label] { cb(askId, label.c_str(), 0, 0); });
        });
}

} // namespace hm::platform::backend::entry
