/*
 * Checks and shapes the messages on the wire. Received bytes go through LineSplitter, which keeps
 * an unfinished line between calls; nestingWithin then tests a line before it is parsed, and the
 * read functions take typed members out of the result. Those return none for a missing member and
 * a wrong type alike. okReply and errorReply start the answers, carrying the request's id in re.
 */
#include "server/Protocol.h"

#include "engine/text/Utf8.h"

namespace hm::server {

// Tracks only strings and brackets, and an escaped quote does not end a string. With maxDepth 2,
// [[1]] passes and [[[ fails at the third bracket.
bool Protocol::nestingWithin(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closing brackets at depth 0 are passed over, as the unsigned counter would wrap.
            --depth;
        }
    }
    return true;
}

JsonValue Protocol::okReply(std::uint32_t requestId) {
    JsonValue j = JsonValue::object();
    j["re"] = requestId;
    j["ok"] = true;
    return j;
}

JsonValue Protocol::errorReply(std::uint32_t requestId, std::string_view code, std::string_view message) {
    JsonValue j = JsonValue::object();
    j["re"] = requestId;
    j["ok"] = false;
    j["error"] = std::string(code);
    j["message"] = std::string(message);
    return j;
}

std::optional<std::uint32_t> Protocol::readUInt32(const JsonValue& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    std::uint32_t v = 0;
    if (!json_detail::readInteger(*it, v)) return std::nullopt;
    return v;
}

std::optional<std::int64_t> Protocol::readInt64(const JsonValue& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    std::int64_t v = 0;
    if (!json_detail::readInteger(*it, v)) return std::nullopt;
    return v;
}

std::optional<std::string> Protocol::readString(const JsonValue& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<bool> Protocol::readBool(const JsonValue& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

bool Protocol::isPrintableUtf8(std::string_view text) {
    if (!Utf8::isValid(text)) return false;
    // Refuses the C0 controls, DEL and the C1 controls, so tabs and newlines fail as well; empty
    // text passes.
    for (char32_t cp : Utf8::decode(text))
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
    return true;
}

bool Protocol::isHex(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

bool LineSplitter::feed(std::string_view bytes, std::vector<std::string>& out) {
    if (failed_) return false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::string_view chunk = bytes.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Tested before appending, so the buffer never grows beyond the limit plus one. With a
        // limit of 4, abcd and a '\r' fit here and the '\r' is dropped below, while abcde passes
        // here and fails the second test. Lines completed earlier in the call stay in out.
        if (buffer_.size() + chunk.size() > maxLineBytes_ + 1) { // +1: a '\r' before the newline
            failed_ = true;
            buffer_.clear();
            buffer_.shrink_to_fit();
            return false;
        }
        buffer_.append(chunk);
        if (nl == std::string_view::npos) break;
        if (!buffer_.empty() && buffer_.back() == '\r') buffer_.pop_back();
        if (buffer_.size() > maxLineBytes_) {
            failed_ = true;
            buffer_.clear();
            return false;
        }
        out.push_back(std::move(buffer_));
        // A moved-from string has unspecified content, so it is emptied for the next line.
        buffer_.clear();
        start = nl + 1;
    }
    return true;
}

} // namespace hm::server
