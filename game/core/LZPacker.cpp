#include "game/core/LZPacker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/app/Debug.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hm::game {

namespace {

constexpr int kMaxLiteralRun = 128;

// The first differing byte of two eight-byte words read from memory is the lowest one in their
// difference only on a little-endian machine (every target of the game).
static_assert(std::endian::native == std::endian::little);

int commonLength(const std::uint8_t* a, const std::uint8_t* b, int limit) {
    int n = 0;
    while (n + 8 <= limit) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + __builtin_ctzll(x ^ y) / 8;
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// How many of the 33 bytes from a and from b agree, from the start, without a branch on them.
// Inlined by force: the search's steps wait on each other, and a call in each lengthens them.
[[gnu::always_inline]] inline int fullLength(const std::uint8_t* a, const std::uint8_t* b) {
#if defined(__SSE2__)
    auto equal16 = [](const std::uint8_t* x, const std::uint8_t* y) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(u, v))));
    };
    // Bytes 0..31 from two compares and byte 32 as the top bit of a third over bytes 17..32; the
    // zero bits above them stop the count at 33 when all agree.
    const std::uint64_t equal = equal16(a, b) | equal16(a + 16, b + 16) << 16 | (equal16(a + 17, b + 17) >> 15) << 32;
    return __builtin_ctzll(~equal);
#else
    std::uint64_t x[4];
    for (int i = 0; i < 4; ++i) {
        std::uint64_t u, v;
        std::memcpy(&u, a + 8 * i, 8);
        std::memcpy(&v, b + 8 * i, 8);
        x[i] = u ^ v;
    }
    int m = std::countr_zero(x[0]) >> 3;
    for (int i = 1; i < 4; ++i) m += m == 8 * i ? std::countr_zero(x[i]) >> 3 : 0;
    // m is at most 32, so m >> 5 is whether all 32 agree.
    return m + ((m >> 5) & static_cast<int>(a[32] == b[32]));
#endif
}

// The exhaustive search, as the format defines it.
struct ExhaustiveFinder {
    const std::uint8_t* in;
    int find(int pos, int minLen, int maxLen, int& len) const {
        int searchFrom = std::max(0, pos + 1 - LZPacker::lzMaxDistance);
        return LZPacker::FindLongestMatch(in, searchFrom, pos, pos, maxLen, minLen, len);
    }
    void advanceTo(int) {}
};

// Gives the same answer as the exhaustive search while visiting only candidates whose first two
// bytes match. The exhaustive search takes, oldest first, the first full-length match, else the
// longest (the oldest among equals); no match is longer than full length, so that is the longest
// match, the oldest among equals, in every case. Every candidate that can win shares at least its
// first two bytes with the pattern, so one chain per pair of bytes holds them all: walked newest to
// oldest, each candidate's length is measured whole and kept when it is at least the best so far,
// without a branch on the bytes (which candidates win is too irregular to predict). Failing a match
// of three, with no literals pending (minLen 2), the answer is the oldest position sharing the
// pair: the last one the walk reached.
// The table of newest positions is indexed by the pair itself, so a chain holds nothing but its own
// pair. A step down a chain is one load that the next step waits for, so the links are indexed by
// the position itself: for inputs up to wholeLinkLimit every position has its own slot; longer
// inputs share a ring of slots (one more instruction per step) that holds a block and the window,
// read only for positions of this call inside the window, which nothing has overwritten yet.
// Positions are linked ahead of the search (all of them before it starts when each has its own
// slot, else a block at a time), in loops that run without a branch to mispredict (linking each
// search's few new positions in turn ends a short loop of varying length every time); the search
// starts from the chain of its own position, whose pair is the pattern's, and steps over the one
// or two positions too close to be candidates.
//
// The tables are kept per thread and reused. The newest-position table stores positions with a
// base that grows with every call, so entries of earlier calls fall more than a window before
// every position of this one and need no clearing; links hold plain positions of this call.
template <bool kWhole>
class ChainFinder {
public:
    static constexpr int kBlock = 2048;
    static constexpr int kRing = 4096;  // at least a block and the window
    static constexpr int kRingMask = kRing - 1;
    static_assert(kRing >= kBlock + 1024, "a ring slot must outlive the window");
    static constexpr std::uint32_t kPairs = 1u << 16;

    struct Workspace {
        // The newest linked position of each pair, stored with its call's base added.
        std::array<int, kPairs> newest;
        // Per position: the previous position with the same pair, or a negative number for none.
        std::vector<int> whole;
        std::array<int, kRing> ring;
        int nextBase = 0;
        bool cleared = false;
    };

    ChainFinder(const std::uint8_t* in, int size) : in_(in), size_(size), ws_(workspace()) {
        // Restart the count long before it could overflow; then every entry is cleared.
        if (!ws_.cleared || ws_.nextBase > LZPacker::searchBaseRestart) {
            ws_.newest.fill(-1);
            ws_.nextBase = 0;
            ws_.cleared = true;
        }
        // More than a window past every stored position: an entry of an earlier call becomes a
        // position below zero, outside every window of this one.
        base_ = ws_.nextBase + 2 * kWindow;
        ws_.nextBase = base_ + size;
        if constexpr (kWhole) {
            if (ws_.whole.size() < static_cast<std::size_t>(size)) ws_.whole.resize(static_cast<std::size_t>(size));
            older_ = ws_.whole.data();
            while (linked_ < size_) linkBlock();
        } else {
            older_ = ws_.ring.data();
        }
    }

    // Makes sure pos and every position before it are linked.
    void advanceTo(int pos) {
        if constexpr (!kWhole)
            while (pos >= linked_) linkBlock();
    }

    int find(int pos, int minLen, int maxLen, int& len) const {
        const int low = std::max(0, pos + 1 - kWindow);
        const int limit = pos - minLen;
        if (limit < low) return -1;
        const std::uint8_t* p = in_ + pos;
        const int* older = older_;
        // Wide, so that a step's load indexes with it as it comes.
        std::ptrdiff_t c = older[slot(pos)];
        while (c > limit) c = older[slot(c)];
        if (c < low) return -1;
        // At least 3 bytes for a match found here; every candidate shares 2.
        int bestLen = 3;
        std::ptrdiff_t best = -1, oldest = c;
        auto keep = [&](std::ptrdiff_t at, int m) {
            const bool better = m >= bestLen;
            bestLen = better ? m : bestLen;
            best = better ? at : best;
            oldest = at;
        };
        if (maxLen == kFullLength) {
            // Both strings have a full length of bytes to read.
            for (; c >= low; c = older[slot(c)]) keep(c, fullLength(in_ + c, p));
        } else if (maxLen >= 3) {
            for (; c >= low; c = older[slot(c)]) keep(c, commonLength(in_ + c, p, maxLen));
        } else {
            for (; c >= low; c = older[slot(c)]) oldest = c;
        }
        if (best >= 0) {
            len = bestLen;
            return static_cast<int>(best);
        }
        if (minLen <= 2) {
            len = 2;
            return static_cast<int>(oldest);
        }
        return -1;
    }

private:
    static constexpr int kWindow = 1 << (15 - LZPacker::LZ_LENGTH_BITS);
    static constexpr int kFullLength = LZPacker::LZ_MIN_WORD_LENGTH + (1 << LZPacker::LZ_LENGTH_BITS) - 2;
    static_assert(kFullLength == 33, "fullLength reads 32 bytes and one more");

    static std::ptrdiff_t slot(std::ptrdiff_t position) {
        if constexpr (kWhole) return position;
        else return position & kRingMask;
    }

    // On the heap: the pair table alone is 256 KB, too much to give every thread that starts.
    static Workspace& workspace() {
        thread_local std::unique_ptr<Workspace> ws;
        if (!ws) ws = std::make_unique<Workspace>();
        return *ws;
    }

    static std::uint32_t pairAt(const std::uint8_t* at) {
        std::uint16_t v;
        std::memcpy(&v, at, 2);
        return v;
    }

    // Links the next block. The last position gets its pair padded with a zero: it is never a
    // candidate (a candidate lies 2 bytes before a pattern).
    void linkBlock() {
        // Locals, so that the stores into the tables cannot be taken to change them.
        int q = linked_;
        const int base = base_;
        int* newest = ws_.newest.data();
        int* older = older_;
        const std::uint8_t* in = in_;
        const int end = std::min(linked_ + kBlock, size_);
        // Four at a time, each position's newest entry read and replaced in turn (a pair repeated
        // within the four reads its own just-stored position) and the four links stored after
        // them. A block starts at a multiple of four, so four ring slots in a row never wrap.
        const int fourEnd = std::min(end, size_ - 1) - 3;
        for (; q < fourEnd; q += 4) {
            const std::uint32_t k0 = pairAt(in + q), k1 = pairAt(in + q + 1), k2 = pairAt(in + q + 2),
                                k3 = pairAt(in + q + 3);
            const int o0 = newest[k0];
            newest[k0] = base + q;
            const int o1 = newest[k1];
            newest[k1] = base + q + 1;
            const int o2 = newest[k2];
            newest[k2] = base + q + 2;
            const int o3 = newest[k3];
            newest[k3] = base + q + 3;
            int* at = older + slot(q);
            at[0] = o0 - base;
            at[1] = o1 - base;
            at[2] = o2 - base;
            at[3] = o3 - base;
        }
        for (; q < end; ++q) {
            std::uint32_t k = in[q];
            if (q + 1 < size_) k |= static_cast<std::uint32_t>(in[q + 1]) << 8;
            older[slot(q)] = newest[k] - base;
            newest[k] = base + q;
        }
        linked_ = end;
    }

    const std::uint8_t* in_;
    int size_;
    int base_ = 0;
    int linked_ = 0;
    int* older_ = nullptr;
    Workspace& ws_;
};

// An input the 24-bit size cannot describe is refused rather than written with a wrong header.
bool packable(const std::uint8_t* in, int size, std::vector<std::uint8_t>& out) {
    out.clear();
    if (size >= 0 && size <= LZPacker::kMaxInputSize && (size == 0 || in)) return true;
    Debug::logError("LZPacker: cannot pack " + std::to_string(size) + " bytes (the format holds at most " +
                    std::to_string(LZPacker::kMaxInputSize) + ")");
    return false;
}

template <class Finder>
int encodeWith(const std::uint8_t* in, int size, std::vector<std::uint8_t>& out, Finder& finder) {
    if (!packable(in, size, out)) return 0;
    LZPacker::initLzParams(LZPacker::LZ_LENGTH_BITS, LZPacker::LZ_MIN_WORD_LENGTH);
    out.assign(static_cast<std::size_t>(LZPacker::encodeBufferSize(size)), 0);
    std::uint8_t* const data = out.data();
    const std::ptrdiff_t capacity = static_cast<std::ptrdiff_t>(out.size());
    data[0] = 0x89;
    data[1] = 0x78;
    data[2] = static_cast<std::uint8_t>(size & 0xFF);
    data[3] = static_cast<std::uint8_t>((size >> 8) & 0xFF);
    data[4] = static_cast<std::uint8_t>((size >> 16) & 0xFF);
    std::uint8_t* op = data + LZPacker::kHeaderSize;
    if (size < 1) return LZPacker::kHeaderSize;

    // The class-wide parameters were just set to these; as constants they need no reading back
    // after every byte stored through the output pointer.
    constexpr int kLengthBits = LZPacker::LZ_LENGTH_BITS;
    constexpr int kMask = (1 << kLengthBits) - 1;
    constexpr int kMinWord = LZPacker::LZ_MIN_WORD_LENGTH;
    constexpr int kMaxWord = kMinWord + (1 << kLengthBits) - 2;
    // Room is checked before each token: the buffer is made at its worst case, so running out
    // means the size rule is broken, and the result must then be a failure rather than a stray write.
    bool overflow = false;
    auto flush = [&](const std::uint8_t* from, int count) {
        *op++ = static_cast<std::uint8_t>(count - 1);
        std::memcpy(op, from, static_cast<std::size_t>(count));
        op += count;
    };
    int pending = 0;
    int pos = 0;
    while (pos < size) {
        const int minLen = pending == 0 ? 2 : 3;
        const int maxLen = std::min(size - pos, kMaxWord);
        int start = -1, len = 0;
        if (maxLen >= minLen) {
            finder.advanceTo(pos);
            start = finder.find(pos, minLen, maxLen, len);
        }
        if (start < 0) {
            if (pending + 1 < kMaxLiteralRun) {
                ++pending;
            } else {
                if (capacity - (op - data) < 1 + kMaxLiteralRun) {
                    overflow = true;
                    break;
                }
                flush(in + pos - (kMaxLiteralRun - 1), kMaxLiteralRun);
                pending = 0;
            }
            ++pos;
            continue;
        }
        if (capacity - (op - data) < (pending > 0 ? 1 + pending : 0) + 2) {
            overflow = true;
            break;
        }
        if (pending > 0) {
            flush(in + pos - pending, pending);
            pending = 0;
        }
        const int d = pos - start;
        op[0] = static_cast<std::uint8_t>(0x80 | (d & 0x7F));
        op[1] = static_cast<std::uint8_t>((((d >> 7) << kLengthBits) & ~kMask & 0xFF) | ((len - kMinWord + 1) & kMask));
        op += 2;
        pos += len;
    }
    if (!overflow && pending > 0) {
        if (capacity - (op - data) < 1 + pending) overflow = true;
        else flush(in + size - pending, pending);
    }
    if (overflow) {
        Debug::logError("LZPacker: packed data outgrew its worst-case buffer");
        out.clear();
        return 0;
    }
    return static_cast<int>(op - data);
}

} // namespace

void LZPacker::initLzParams(int lengthBits, int minWordLength) {
    lzLengthBits = lengthBits;
    lzMinWordLength = minWordLength;
    lzLengthMask = (1 << lengthBits) - 1;
    lzMaxDistance = 1 << (15 - lengthBits);
    lzMaxWorldLength = minWordLength + (1 << lengthBits) - 2;
}

int LZPacker::encodeBufferSize(int inputBufferSize) {
    if (inputBufferSize < 0) return 0;
    // The defined size, computed in single precision; near the top of the range that product
    // rounds down, so never go below the true worst case (every byte a literal).
    const float scaled = static_cast<float>(inputBufferSize) * 129.0f * 0.0078125f;
    const long long defined = static_cast<long long>(scaled) + 6;
    const long long worst = kHeaderSize + static_cast<long long>(inputBufferSize) +
                            (inputBufferSize + kMaxLiteralRun - 1) / kMaxLiteralRun;
    return static_cast<int>(std::max(defined, worst));
}

int LZPacker::FindLongestMatch(const std::uint8_t* buffer, int searchFrom, int searchTo, int patternPosition,
                               int patternLength, int minMatchLength, int& matchLength) {
    matchLength = 0;
    int best = -1;
    int bestLen = 0;
    const std::uint8_t* pattern = buffer + patternPosition;
    for (int i = searchFrom; i <= searchTo - minMatchLength; ++i) {
        int l = 0;
        while (l < patternLength && buffer[i + l] == pattern[l]) ++l;
        if (l == patternLength) {
            matchLength = l;
            return i;
        }
        if (l >= minMatchLength && l > bestLen) {
            bestLen = l;
            best = i;
        }
    }
    if (best >= 0) matchLength = bestLen;
    return best;
}

int LZPacker::Encode(const std::uint8_t* inputBuffer, int inputBufferSize, std::vector<std::uint8_t>& outputBuffer) {
    if (!packable(inputBuffer, inputBufferSize, outputBuffer)) return 0;
    if (inputBufferSize <= wholeLinkLimit) {
        ChainFinder<true> finder(inputBuffer, inputBufferSize);
        return encodeWith(inputBuffer, inputBufferSize, outputBuffer, finder);
    }
    ChainFinder<false> finder(inputBuffer, inputBufferSize);
    return encodeWith(inputBuffer, inputBufferSize, outputBuffer, finder);
}

int LZPacker::EncodeExhaustive(const std::uint8_t* inputBuffer, int inputBufferSize,
                               std::vector<std::uint8_t>& outputBuffer) {
    ExhaustiveFinder finder{inputBuffer};
    return encodeWith(inputBuffer, inputBufferSize, outputBuffer, finder);
}

int LZPacker::Decode(const std::uint8_t* inputBuffer, int inputBufferSize, std::vector<std::uint8_t>& outputBuffer) {
    outputBuffer.clear();
    if (!inputBuffer || inputBufferSize < kHeaderSize) return 0;
    const std::uint8_t* in = inputBuffer;
    if (in[1] != 0x78) return 0;
    if (in[0] == 0x87) initLzParams(LZ_LENGTH_BITS_SAVE_VERSION_1, LZ_MIN_WORD_LENGTH_SAVE_VERSION_1);
    else if (in[0] == 0x89) initLzParams(LZ_LENGTH_BITS, LZ_MIN_WORD_LENGTH);
    else return 0;

    const int expected = in[2] | in[3] << 8 | in[4] << 16;
    const int body = inputBufferSize - kHeaderSize;
    // No token yields more than 33 bytes per input byte (65 from a two-byte reference in the older
    // variant); a header claiming more is a damaged stream, refused before allocating for it.
    if (static_cast<long long>(expected) > static_cast<long long>(body) * 33) return 0;
    if (body == 0) return 0;

    outputBuffer.assign(static_cast<std::size_t>(expected), 0);
    std::uint8_t* out = outputBuffer.data();
    const int mask = lzLengthMask;
    int ip = kHeaderSize;
    int op = 0;
    auto fail = [&outputBuffer] {
        outputBuffer.clear();
        return 0;
    };
    while (ip < inputBufferSize) {
        const int b0 = in[ip];
        if (b0 < 0x80) {
            const int count = b0 + 1;
            if (count > inputBufferSize - ip - 1 || count > expected - op) return fail();
            std::memcpy(out + op, in + ip + 1, static_cast<std::size_t>(count));
            op += count;
            ip += count + 1;
        } else {
            if (ip + 1 >= inputBufferSize) return fail();
            const int b1 = in[ip + 1];
            const int d = (b0 & 0x7F) | (((b1 & ~mask & 0xFF) >> lzLengthBits) << 7);
            const int len = lzMinWordLength + (b1 & mask) - 1;
            if (d < 1 || d > op || len > expected - op) return fail();
            if (d >= len) {
                std::memcpy(out + op, out + op - d, static_cast<std::size_t>(len));
                op += len;
            } else {
                // Overlapping: each byte may be one this copy has just written.
                for (int k = 0; k < len; ++k, ++op) out[op] = out[op - d];
            }
            ip += 2;
        }
    }
    if (op != expected) return fail();
    return op;
}

} // namespace hm::game
