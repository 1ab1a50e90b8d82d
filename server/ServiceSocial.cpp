// The message and friends requests of Service.

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "server/Database.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/ServiceHelpers.h"

namespace hm::server {
namespace {

using P = Protocol;
using service_detail::readIds;
using service_detail::withError;

struct OutgoingMessage {
    std::string title;
    std::string body;
    bool durable = false;
};

// The "messages" list of a send request; an error reply's message text when it is malformed.
std::optional<std::string> readMessages(const JsonValue& req, std::vector<OutgoingMessage>& out) {
    auto it = req.find("messages");
    if (it == req.end() || it->is_null()) return std::nullopt;
    if (!it->is_array()) return "messages must be a list";
    if (it->size() > P::kMaxMessagesPerSend) return "too many messages in one request";
    for (const auto& m : *it) {
        if (!m.is_object()) return "a message is {title, body, isDurable}";
        OutgoingMessage o;
        if (!service_detail::optionalText(m, "title", o.title) || !service_detail::optionalText(m, "body", o.body))
            return "a message's title and body are texts";
        auto durable = m.find("isDurable");
        if (durable != m.end() && !durable->is_null()) {
            if (!durable->is_boolean()) return "isDurable is true or false";
            o.durable = durable->get<bool>();
        }
        if (o.title.size() > P::kMaxMessageTitleBytes || o.body.size() > P::kMaxMessageBodyBytes)
            return "a message's title or body is too long";
        if (!Utf8::isValid(o.title) || !Utf8::isValid(o.body)) return "a message is UTF-8 text";
        out.push_back(std::move(o));
    }
    return std::nullopt;
}

// What only the service may say to a game: its control titles ("control:tournament-end" and any
// later one) and the bodies the game's inbox runs as instructions (a command line, a grant, a
// popup). A player who could send these could grant themselves currency or forge a result.
std::optional<std::string> playerMayNotSend(const OutgoingMessage& m) {
    if (Strings::startsWith(Strings::toLower(m.title), "control:"))
        return "control titles are the service's own: \"" + m.title + "\" cannot be sent by a player";
    std::string error;
    auto body = Json::parse(m.body, &error);
    if (body && body->is_object() && (body->contains("cmd") || body->contains("op")))
        return std::string("inbox instructions (commands, grants, popups) are the service's own and cannot be sent "
                           "by a player");
    return std::nullopt;
}

} // namespace

JsonValue Service::opGetMessages(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue list = JsonValue::array();
    for (const auto& m : inbox_->fetch(account.accountId, P::kMaxMessagesPerFetch)) list.push_back(messageJson(m, true));
    JsonValue r = P::okReply(id);
    r["messages"] = std::move(list);
    return r;
}

JsonValue Service::opDeleteMessages(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    // Only messages named by id go: one that arrived after the client's fetch stays for the next.
    auto it = req.find("ids");
    if (it == req.end() || !it->is_array() || it->size() > P::kMaxMessageIdsPerDelete)
        return withError(id, P::kErrBadRequest, "delete_messages needs the ids of the messages to delete");
    std::vector<std::int64_t> ids;
    for (const auto& e : *it) {
        std::int64_t v = 0;
        if (e.is_string()) {
            std::string t = e.get<std::string>();
            if (t.empty() || t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos)
                return withError(id, P::kErrBadRequest, "a message id is the decimal text the fetch gave");
            v = std::stoll(t);
        } else if (!json_detail::readInteger(e, v)) {
            return withError(id, P::kErrBadRequest, "a message id is the decimal text the fetch gave");
        }
        ids.push_back(v);
    }
    int deleted = 0;
    {
        Transaction tx(*db_);
        deleted = inbox_->remove(account.accountId, ids);
        tx.commit();
    }
    JsonValue r = P::okReply(id);
    r["deleted"] = deleted;
    return r;
}

// Every message goes to every recipient. Durable ones are kept in the inbox (and shown to the
// recipient's sessions at once); the others only reach the sessions present now. All or
// nothing: an unknown recipient or a full inbox fails the whole request.
static JsonValue deliver(Service& service, std::uint32_t id, std::int64_t sender, const std::vector<std::int64_t>& to,
                         const std::vector<OutgoingMessage>& messages,
                         const std::function<void(std::int64_t, const JsonValue&)>& pushTo,
                         const std::function<JsonValue(const MessageRow&, bool)>& toJson) {
    std::vector<std::int64_t> recipients;
    std::set<std::int64_t> seen;
    for (std::int64_t a : to)
        if (seen.insert(a).second) recipients.push_back(a);
    std::size_t durable = 0;
    for (const auto& m : messages) durable += m.durable ? 1 : 0;
    for (std::int64_t a : recipients) {
        if (!service.store().account(a)) {
            JsonValue r = withError(id, P::kErrNotFound, "no such account");
            r["accountId"] = a;
            return r;
        }
        if (durable > 0 && static_cast<std::size_t>(service.inbox().count(a)) + durable > P::kMaxInboxMessages) {
            JsonValue r = withError(id, P::kErrTooLarge, "the recipient's inbox is full");
            r["accountId"] = a;
            return r;
        }
        // One sender cannot fill someone's inbox and so shut everyone else out of it.
        if (durable > 0 && sender != 0 &&
            static_cast<std::size_t>(service.inbox().countFrom(a, sender)) + durable > P::kMaxUnreadMessagesPerSender) {
            JsonValue r = withError(id, P::kErrTooLarge, "the recipient has too many unread messages from this sender");
            r["accountId"] = a;
            return r;
        }
    }
    std::vector<std::pair<std::int64_t, JsonValue>> pushes;
    {
        Transaction tx(service.store().database());
        for (std::int64_t a : recipients)
            for (const auto& m : messages) {
                MessageRow row{0, a, sender, m.title, m.body, service.now()};
                if (m.durable) row.messageId = service.inbox().add(a, sender, m.title, m.body, service.now());
                pushes.emplace_back(a, toJson(row, m.durable));
            }
        tx.commit();
    }
    for (auto& [a, message] : pushes) {
        JsonValue p = JsonValue::object();
        p["push"] = "message";
        p["message"] = std::move(message);
        pushTo(a, p);
    }
    JsonValue r = P::okReply(id);
    r["delivered"] = recipients.size() * messages.size();
    return r;
}

JsonValue Service::opSendMessages(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::int64_t> to;
    if (!readIds(req, "accountIds", to)) return withError(id, P::kErrBadRequest, "accountIds must be a short list of ids");
    std::vector<OutgoingMessage> messages;
    if (auto why = readMessages(req, messages)) return withError(id, P::kErrBadRequest, *why);
    for (const auto& m : messages)
        if (auto why = playerMayNotSend(m)) return withError(id, P::kErrForbidden, *why);
    return deliver(*this, id, account.accountId, to, messages,
                   [this](std::int64_t a, const JsonValue& p) { pushToAccount(a, p); },
                   [this](const MessageRow& m, bool d) { return messageJson(m, d); });
}

JsonValue Service::opSendMessagesToFriends(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<OutgoingMessage> messages;
    if (auto why = readMessages(req, messages)) return withError(id, P::kErrBadRequest, *why);
    for (const auto& m : messages)
        if (auto why = playerMayNotSend(m)) return withError(id, P::kErrForbidden, *why);
    return deliver(*this, id, account.accountId, friends_->of(account.accountId), messages,
                   [this](std::int64_t a, const JsonValue& p) { pushToAccount(a, p); },
                   [this](const MessageRow& m, bool d) { return messageJson(m, d); });
}

JsonValue Service::opAddFriends(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::int64_t> ids;
    if (auto e = readAccountTargets(id, req, ids)) return *e;
    // Oneself and accounts that do not exist are left out; the answer shows who the friends are.
    std::vector<std::int64_t> adding;
    std::set<std::int64_t> seen;
    for (std::int64_t a : ids)
        if (a != account.accountId && seen.insert(a).second && store_->account(a) && !friends_->are(account.accountId, a))
            adding.push_back(a);
    if (static_cast<std::size_t>(friends_->count(account.accountId)) + adding.size() > P::kMaxFriends)
        return withError(id, P::kErrTooLarge, "too many friends");
    for (std::int64_t a : adding)
        if (static_cast<std::size_t>(friends_->count(a)) + 1 > P::kMaxFriends) {
            JsonValue r = withError(id, P::kErrTooLarge, "the other player has too many friends");
            r["accountId"] = a;
            return r;
        }
    {
        Transaction tx(*db_);
        for (std::int64_t a : adding) friends_->add(account.accountId, a, now());
        tx.commit();
    }
    return opGetFriends(session, id, req);
}

JsonValue Service::opGetFriends(Session& session, std::uint32_t id, const JsonValue&) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    JsonValue list = JsonValue::array();
    for (std::int64_t f : friends_->of(account.accountId))
        if (auto row = store_->account(f)) list.push_back(playerJson(*row, false));
    JsonValue r = P::okReply(id);
    r["friends"] = std::move(list);
    return r;
}

JsonValue Service::opRemoveFriends(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::int64_t> ids;
    if (!readIds(req, "accountIds", ids)) return withError(id, P::kErrBadRequest, "accountIds must be a short list of ids");
    int removed = 0;
    {
        Transaction tx(*db_);
        for (std::int64_t a : ids) removed += friends_->remove(account.accountId, a) ? 1 : 0;
        tx.commit();
    }
    JsonValue r = P::okReply(id);
    r["removed"] = removed;
    return r;
}

} // namespace hm::server
