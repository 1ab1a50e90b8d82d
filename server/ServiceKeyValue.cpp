// The config, event and key-value requests of Service.

#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "server/Database.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/ServiceHelpers.h"

namespace hm::server {
namespace {

using P = Protocol;
using service_detail::withError;

// Adds the command's own numeric errorCode to the general error reply. kvReply sets the same
// member to kKvOk, so a client reads one member for either outcome. A refusal by checkAccount is
// passed on without it.
JsonValue kvError(std::uint32_t id, int code, std::string_view errorCode, std::string_view message) {
    JsonValue r = withError(id, errorCode, message);
    r["errorCode"] = code;
    return r;
}

// Results travel as a list of texts, counts and yes/no answers included: SCARD on a set of 3 gives
// strings ["3"], SMEMBERS the members themselves.
JsonValue kvReply(std::uint32_t id, std::vector<std::string> strings) {
    JsonValue r = P::okReply(id);
    r["strings"] = std::move(strings);
    r["errorCode"] = P::kKvOk;
    return r;
}

} // namespace

JsonValue Service::opGetConfigs(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    std::vector<std::string> names;
    // An absent or null names member passes readTexts and reaches configs() as an empty list.
    if (!service_detail::readTexts(req, "names", names, P::kMaxConfigNames, P::kMaxKeyBytes))
        return withError(id, P::kErrBadRequest, "names must be a short list of texts");
    JsonValue list = JsonValue::array();
    for (const auto& c : configs_->configs(names, P::kMaxConfigNames)) {
        JsonValue e = JsonValue::object();
        e["name"] = c.name;
        e["type"] = c.type;
        e["config"] = c.config;
        e["md5"] = c.md5;
        list.push_back(std::move(e));
    }
    JsonValue r = P::okReply(id);
    r["configs"] = std::move(list);
    return r;
}

JsonValue Service::opGetEvents(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto endTime = P::readInt64(req, "endTime");
    if (!endTime) return withError(id, P::kErrBadRequest, "get_events needs an endTime");
    JsonValue list = JsonValue::array();
    // The window starts at the service's own clock, so the client chooses only its end.
    for (const auto& ev : configs_->events(now(), *endTime, P::kMaxTournamentsListed)) {
        JsonValue e = JsonValue::object();
        e["id"] = ev.id;
        e["type"] = ev.type;
        e["name"] = ev.name;
        e["config"] = ev.config;
        e["timeStart"] = ev.timeStart;
        e["timeEnd"] = ev.timeEnd;
        list.push_back(std::move(e));
    }
    JsonValue r = P::okReply(id);
    r["events"] = std::move(list);
    return r;
}

// The checks run in a fixed order and the first that fails decides the errorCode: argument types,
// args list, store, key, command name, rights, and last the number of arguments.
JsonValue Service::opKeyValueCommand(Session& session, std::uint32_t id, const JsonValue& req) {
    AccountRow account;
    if (auto e = checkAccount(session, id, account)) return *e;
    auto store = P::readInt64(req, "store");
    std::string command, key;
    std::vector<std::string> args;
    if (!store || !service_detail::optionalText(req, "command", command) || !service_detail::optionalText(req, "key", key))
        return kvError(id, P::kKvWrongArguments, P::kErrBadRequest, "kv_command needs a store, a command and a key");
    // Absent args read as an empty list, which is what SMEMBERS, SCARD and DEL require.
    if (!service_detail::readTexts(req, "args", args, P::kMaxCommandArguments, P::kMaxMemberBytes))
        return kvError(id, P::kKvTooLarge, P::kErrTooLarge, "too many arguments, or one too long or not UTF-8");
    // Compared in 64 bits before the cast below, so that 4294967297 is refused rather than cut
    // down to store 1.
    if (*store < 1 || *store > kMaxKeyValueStore)
        return kvError(id, P::kKvUnknownStore, P::kErrNotFound, "no such key-value store");
    auto storeId = static_cast<std::int32_t>(*store);
    // optionalText lets an absent key through as empty text; this is where it is refused.
    if (key.empty() || key.size() > P::kMaxKeyBytes || !Utf8::isValid(key))
        return kvError(id, P::kKvWrongArguments, P::kErrBadRequest, "a key is a UTF-8 text of 1 to 256 bytes");
    // Commands match in any letter case: "sadd" runs as SADD.
    std::string cmd = Strings::toUpper(command);
    // Gives none when the count fits and the finished error reply when it doesn't, so a branch can
    // test and return it in one line.
    auto arity = [&](bool ok) {
        return ok ? std::optional<JsonValue>()
                  : std::optional<JsonValue>(kvError(id, P::kKvWrongArguments, P::kErrBadRequest,
                                                      "wrong number of arguments for " + cmd));
    };
    bool writes = cmd == "SADD" || cmd == "SREM" || cmd == "DEL";
    bool known = writes || cmd == "SMEMBERS" || cmd == "SISMEMBER" || cmd == "SCARD";
    if (!known) return kvError(id, P::kKvUnknownCommand, P::kErrInvalid, "unknown command");
    // The sets are shared by every player: anyone may add to them and read them, but taking
    // something out of one (or all of it) is for testers, and the developer tools' own sets only
    // testers change at all.
    if (!account.isTester && (cmd == "SREM" || cmd == "DEL"))
        return kvError(id, P::kKvForbidden, P::kErrForbidden, "only testers may remove from a set");
    // Of the writing commands only SADD gets this far for a player who is no tester; the check
    // above has stopped the other two.
    if (writes && !account.isTester && kv_->testersOnly(storeId, key))
        return kvError(id, P::kKvForbidden, P::kErrForbidden, "only testers may change this set");

    if (cmd == "SADD") {
        if (auto e = arity(!args.empty())) return *e;
        // The members are added first and the limits measured on the resulting set, since args may
        // repeat members it already holds and their number alone doesn't tell the new size.
        // Returning before the commit undoes the addition.
        Transaction tx(*db_);
        int added = kv_->add(storeId, key, args);
        if (static_cast<std::size_t>(kv_->size(storeId, key)) > P::kMaxSetMembers)
            return kvError(id, P::kKvTooLarge, P::kErrTooLarge, "the set would grow too large"); // rolled back
        // A set whose listing no longer fits a reply line would cut off every client that lists it.
        if (added > 0 && kv_->listedBytes(storeId, key) > P::kMaxSetListedBytes)
            return kvError(id, P::kKvTooLarge, P::kErrTooLarge, "the set would grow too large to list");
        tx.commit();
        return kvReply(id, {std::to_string(added)});
    }
    if (cmd == "SREM") {
        if (auto e = arity(!args.empty())) return *e;
        Transaction tx(*db_);
        int removed = kv_->remove(storeId, key, args);
        tx.commit();
        return kvReply(id, {std::to_string(removed)});
    }
    if (cmd == "DEL") {
        // DEL drops the whole set under the key, so it takes no members; the answer tells whether
        // erase reported one.
        if (auto e = arity(args.empty())) return *e;
        return kvReply(id, {kv_->erase(storeId, key) ? "1" : "0"});
    }
    if (cmd == "SMEMBERS") {
        if (auto e = arity(args.empty())) return *e;
        return kvReply(id, kv_->members(storeId, key));
    }
    if (cmd == "SISMEMBER") {
        if (auto e = arity(args.size() == 1)) return *e;
        return kvReply(id, {kv_->isMember(storeId, key, args[0]) ? "1" : "0"});
    }
    // SCARD
    if (auto e = arity(args.empty())) return *e;
    // Every other known command has returned by now and unknown ones were refused, so only SCARD
    // falls through to here. A new command needs its own branch above as well as a place in known.
    return kvReply(id, {std::to_string(kv_->size(storeId, key))});
}

} // namespace hm::server
