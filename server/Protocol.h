#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"

namespace hm::server {

// The wire format shared by the service and the client library: one JSON object per line, UTF-8,
// ended by '\n'. server/PROTOCOL.md describes every operation; the numbers below are the limits
// both sides enforce.
struct Protocol {
    static constexpr int kVersion = 1;

    // A line longer than this (newline excluded) is refused and the connection is closed, since
    // the reader cannot know where the next message starts.
    static constexpr std::size_t kMaxLineBytes = 2u * 1024u * 1024u;
    // No message of the protocol nests deeper than a few levels; a line that does is refused
    // before any document is built, since building and copying one recurses level by level.
    static constexpr std::size_t kMaxNestingDepth = 64;
    // Texts inside requests.
    static constexpr std::size_t kMaxPackageBytes = 512u * 1024u;    // package and custom data
    static constexpr std::size_t kMaxNameBytes = 64;                  // player name
    static constexpr std::size_t kMaxStateBytes = 256;                // presence state text
    static constexpr std::size_t kMaxLabelBytes = 256;
    static constexpr std::size_t kMaxEchoBytes = 4096;
    static constexpr std::size_t kMaxProfanityTextBytes = 4096;
    static constexpr std::size_t kMaxNetworkIdBytes = 128;
    static constexpr std::size_t kMaxTokenBytes = 4096;
    static constexpr std::size_t kMaxGameVersionBytes = 32;
    static constexpr std::size_t kMaxIdsPerRequest = 100;
    // Messages: texts of one message, messages per send, messages per fetch (oldest first) and
    // the most an inbox keeps.
    static constexpr std::size_t kMaxMessageTitleBytes = 256;
    static constexpr std::size_t kMaxMessageBodyBytes = 16u * 1024u;
    static constexpr std::size_t kMaxMessagesPerSend = 100;
    static constexpr std::size_t kMaxMessagesPerFetch = 100;
    static constexpr std::size_t kMaxMessageIdsPerDelete = 1000;
    static constexpr std::size_t kMaxInboxMessages = 1000;
    // What one player may have unread in another's inbox: a full share still leaves room for
    // everyone else (the service's own messages count against no share).
    static constexpr std::size_t kMaxUnreadMessagesPerSender = 100;
    static constexpr std::size_t kMaxFriends = 500;
    // Scores: submissions per request, sub-requests per fetch, boards per sub-request and rows
    // per board of one sub-request.
    static constexpr std::size_t kMaxScoresPerRequest = 100;
    static constexpr std::size_t kMaxScoreSubRequests = 16;
    static constexpr std::size_t kMaxBoardsPerSubRequest = 16;
    static constexpr std::size_t kMaxScoreRows = 100;
    // What one score fetch may ask in all: different boards, and rows (each range, position or
    // player asked of a board, and every friend and the player for a friends request).
    static constexpr std::size_t kMaxBoardsPerScoresRequest = 16;
    static constexpr std::size_t kMaxScoreRowsPerRequest = 1000;
    // Tournaments listed at once.
    static constexpr std::size_t kMaxTournamentsListed = 100;
    // Configs and events: names per request, texts.
    static constexpr std::size_t kMaxConfigNames = 100;
    static constexpr std::size_t kMaxConfigBytes = 256u * 1024u;
    // Key-value sets: key and member texts, arguments per command, members per set.
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxMemberBytes = 1024;
    static constexpr std::size_t kMaxCommandArguments = 1000;
    static constexpr std::size_t kMaxSetMembers = 10000;
    // A set's listing must always fit in a reply line, with room to spare.
    static constexpr std::size_t kMaxSetListedBytes = kMaxLineBytes / 2;
    // The device secret is hex text of 16 to 64 random bytes.
    static constexpr std::size_t kMinDeviceSecretChars = 32;
    static constexpr std::size_t kMaxDeviceSecretChars = 128;

    // Error codes carried in "error" of a failed reply.
    static constexpr const char* kErrBadRequest = "bad_request";
    static constexpr const char* kErrUnsupportedProtocol = "unsupported_protocol";
    static constexpr const char* kErrMaintenance = "maintenance";
    static constexpr const char* kErrVersionTooOld = "version_too_old";
    static constexpr const char* kErrBadCredentials = "bad_credentials";
    static constexpr const char* kErrNotAuthenticated = "not_authenticated";
    static constexpr const char* kErrNotRegistered = "not_registered";
    static constexpr const char* kErrAlreadyRegistered = "already_registered";
    static constexpr const char* kErrNotCheckedIn = "not_checked_in";
    static constexpr const char* kErrBanned = "banned";
    static constexpr const char* kErrOtherDevice = "other_device";
    static constexpr const char* kErrIdentityNotVerified = "identity_not_verified";
    static constexpr const char* kErrDuplicate = "duplicate";
    static constexpr const char* kErrConflict = "conflict";
    static constexpr const char* kErrNotFound = "not_found";
    static constexpr const char* kErrTooLarge = "too_large";
    static constexpr const char* kErrInvalid = "invalid";
    static constexpr const char* kErrUnknownOp = "unknown_op";
    static constexpr const char* kErrForbidden = "forbidden";
    static constexpr const char* kErrInternal = "internal";

    // "errorCode" of a key-value command's reply.
    static constexpr int kKvOk = 0;
    static constexpr int kKvUnknownCommand = 1;
    static constexpr int kKvWrongArguments = 2;
    static constexpr int kKvForbidden = 3;
    static constexpr int kKvTooLarge = 4;
    static constexpr int kKvUnknownStore = 5;

    // Both ends check every line they receive with this before parsing it: true when no array
    // or object in the text lies more than maxDepth levels deep (brackets inside strings do not
    // count). Malformed text is left for the parser to refuse.
    static bool nestingWithin(std::string_view text, std::size_t maxDepth);

    static JsonValue okReply(std::uint32_t requestId);
    static JsonValue errorReply(std::uint32_t requestId, std::string_view code, std::string_view message);

    // Reads an unsigned 32-bit member; none when missing or of another type or range.
    static std::optional<std::uint32_t> readUInt32(const JsonValue& object, const char* key);
    static std::optional<std::int64_t> readInt64(const JsonValue& object, const char* key);
    static std::optional<std::string> readString(const JsonValue& object, const char* key);
    static std::optional<bool> readBool(const JsonValue& object, const char* key);

    // True for well-formed UTF-8 without control characters (a name or a label shown to people).
    static bool isPrintableUtf8(std::string_view text);
    static bool isHex(std::string_view text);
};

// Cuts a byte stream into lines, refusing any line longer than the limit. Used by both ends of a
// TCP connection.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t maxLineBytes = Protocol::kMaxLineBytes) : maxLineBytes_(maxLineBytes) {}

    // Appends bytes and moves every completed line into `out` (without its '\n', a trailing '\r'
    // removed). Returns false once a line has grown past the limit; the splitter then stays
    // failed and takes nothing more.
    bool feed(std::string_view bytes, std::vector<std::string>& out);
    bool failed() const { return failed_; }
    std::size_t buffered() const { return buffer_.size(); }

private:
    std::size_t maxLineBytes_;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace hm::server
