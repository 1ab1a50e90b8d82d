/*
 * Converts between bytes and Base64 text. Encoding packs three bytes into a 24-bit number and cuts
 * it into four 6-bit alphabet indexes; decoding runs the same steps backwards. Both decode methods
 * share decodeInto() and differ only in the container they fill, and they turn its false into
 * nullopt, dropping whatever was written before the fault.
 */
#include "engine/text/Base64.h"

namespace hm {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet; the two must agree. '=' gives -1 too, so padding has to be handled before
// this is called.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

template <class Out>
bool decodeInto(std::string_view text, Out& out) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) clean.push_back(c);
    // Checked after the blanks are gone, so line breaks inside the text do not count. Empty text
    // passes and decodes to nothing.
    if (clean.size() % 4 != 0) return false;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + static_cast<std::size_t>(k)];
            if (c == '=') {
                // '=' only in the last quantum, only in its last two places, and
                // nothing but '=' after the first one.
                if (!last || k < 2) return false;
                ++pad;
                v[k] = 0;
                continue;
            }
            if (pad > 0) return false;
            v[k] = valueOf(c);
            if (v[k] < 0) return false;
        }
        // "TWE=" gives 19, 22, 4 and 0, so n is 0x4D6100; one '=' drops the last byte and leaves
        // "Ma".
        std::uint32_t n = (static_cast<std::uint32_t>(v[0]) << 18) | (static_cast<std::uint32_t>(v[1]) << 12) |
                          (static_cast<std::uint32_t>(v[2]) << 6) | static_cast<std::uint32_t>(v[3]);
        out.push_back(static_cast<typename Out::value_type>((n >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<typename Out::value_type>((n >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<typename Out::value_type>(n & 0xFF));
    }
    return true;
}

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups of four: 4 bytes reserve 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills 8 of the 12 bits in two characters; the low four stay zero.
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out += "=";
    }
    return out;
}

std::string Base64::encode(std::string_view bytes) {
    return encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (!decodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::string> Base64::decodeToString(std::string_view text) {
    std::string out;
    if (!decodeInto(text, out)) return std::nullopt;
    return out;
}

} // namespace hm
