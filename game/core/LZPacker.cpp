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
int fullLength(const std::uint8_t* a, const std::uint8_t* b) {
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

// The oldest position from `from` to `to` where the two bytes a b start, or -1. The second byte
// of the newest candidate is the last one read.
int firstPair(const std::uint8_t* in, int from, int to, std::uint8_t a, std::uint8_t b) {
    int i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(static_cast<char>(a));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
    for (; i + 15 <= to; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 1));
        const int hits = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(y, vb)));
        if (hits != 0) return i + __builtin_ctz(static_cast<unsigned>(hits));
    }
#endif
    for (; i <= to; ++i)
        if (in[i] == a && in[i + 1] == b) return i;
    return -1;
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

// Gives the same answer as the exhaustive search while visiting only candidates whose first bytes
// match. The exhaustive search takes, oldest first, the first full-length match, else the longest
// (the oldest among equals); no match is longer than full length, so that is the longest match,
// the oldest among equals, in every case. Every candidate that can win shares the first minLen
// bytes with the pattern, so:
//  - matches of 3 bytes or more are all among the positions with the same first three bytes: one
//    hashed chain holds them, walked newest to oldest with each candidate's length measured
//    whole and kept when it is at least the best so far, without a branch on the bytes (which
//    candidates win is too irregular to predict);
//  - failing that, with no literals pending (minLen 2), the oldest position sharing 2 bytes, found
//    by scanning the window forwards up to the newest position with the same pair (none in the
//    window is the usual answer).
// The chain links each position to the previous one with the same hash, one slot per position.
// Positions are linked a block at a time ahead of the search, in one loop that runs without a
// branch to mispredict (linking each search's few new positions in turn ends a short loop of
// varying length every time); the search then starts from the chain of its own position, whose key
// is the pattern's, and steps over the one or two positions too close to be candidates. The slots
// live in a ring that holds a block and the window: a slot is read only for a position of this call
// inside the window, which nothing has overwritten yet.
// The pair search needs only the newest position of each pair that is old enough to be a candidate,
// so that table has no chain: one entry per possible pair, indexed by the two bytes themselves, and
// brought up to the search position only when a pair search runs (a few hundred times per profile,
// against a chain link for every position).
//
// The tables are kept per thread and reused: positions are stored with a base that grows with
// every call, so entries of earlier calls fall below every window and need no clearing.
class ChainFinder {
public:
    static constexpr int kBlock = 2048;
    static constexpr int kRing = 4096;  // at least a block and the window
    static constexpr int kRingMask = kRing - 1;
    static_assert(kRing >= kBlock + 1024, "a ring slot must outlive the window");
    static constexpr std::uint32_t kBucketBits = 12;
    static constexpr std::uint32_t kBuckets = 1u << kBucketBits;
    static constexpr std::uint32_t kPairs = 1u << 16;

    struct Workspace {
        // The newest linked position of each hashed three-byte key, and of each pair.
        std::array<int, kBuckets> newest;
        std::array<int, kPairs> newestPair;
        // Per position (at stored & kRingMask): the previous position with the same hash.
        std::array<int, kRing> older;
        int nextBase = 0;
        bool cleared = false;
    };

    ChainFinder(const std::uint8_t* in, int size) : in_(in), size_(size), ws_(workspace()) {
        // Stored positions are base + position; restart the count long before it could overflow.
        // The ring needs no clearing then: a chain only holds -1, positions of this call or stored
        // positions of earlier calls since the restart, all of which lie below this call's base.
        if (!ws_.cleared || ws_.nextBase > LZPacker::searchBaseRestart) {
            ws_.newest.fill(-1);
            ws_.newestPair.fill(-1);
            ws_.nextBase = 0;
            ws_.cleared = true;
        }
        // Past every stored position, and a multiple of the ring, so a position's slot is the same
        // from its stored value as from the position itself.
        base_ = (ws_.nextBase + 2 * kRing - 1) & ~kRingMask;
        ws_.nextBase = base_ + size;
    }

    // Makes sure pos and every position before it are linked.
    void advanceTo(int pos) {
        while (pos >= linked_) linkBlock();
    }

    int find(int pos, int minLen, int maxLen, int& len) {
        const int low = std::max(0, pos + 1 - kWindow);
        const int limit = pos - minLen;
        if (limit < low) return -1;
        const std::uint8_t* p = in_ + pos;
        const int base = base_;
        const int lowStored = base + low;
        const int limitStored = base + limit;

        if (maxLen >= 3) {
            const int* older = ws_.older.data();
            int c = older[pos & kRingMask];
            while (c > limitStored) c = older[c & kRingMask];
            // At least 3 bytes: a colliding bucket's positions measure less.
            int bestLen = 3, best = -1;
            auto keep = [&](int stored, int m) {
                const bool better = m >= bestLen;
                bestLen = better ? m : bestLen;
                best = better ? stored : best;
            };
            if (maxLen == kFullLength) {
                // Both strings have a full length of bytes to read.
                for (; c >= lowStored; c = older[c & kRingMask]) keep(c, fullLength(in_ + (c - base), p));
            } else {
                for (; c >= lowStored; c = older[c & kRingMask]) keep(c, commonLength(in_ + (c - base), p, maxLen));
            }
            if (best >= 0) {
                len = bestLen;
                return best - base;
            }
        }
        if (minLen <= 2) {
            linkPairsTo(limit);
            const int c = ws_.newestPair[pairAt(p)];
            if (c < lowStored) return -1;
            // The newest position with the pair that may be a candidate: the oldest lies at or before it.
            const int oldest = firstPair(in_, low, c - base, p[0], p[1]);
            if (oldest >= 0) {
                len = 2;
                return oldest;
            }
        }
        return -1;
    }

private:
    static constexpr int kWindow = 1 << (15 - LZPacker::LZ_LENGTH_BITS);
    static constexpr int kFullLength = LZPacker::LZ_MIN_WORD_LENGTH + (1 << LZPacker::LZ_LENGTH_BITS) - 2;
    static_assert(kFullLength == 33, "fullLength reads 32 bytes and one more");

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

    // Enters every position up to last (whose pair ends before the pattern) in the pair table.
    void linkPairsTo(int last) {
        int q = pairLinked_;
        int* newestPair = ws_.newestPair.data();
        const std::uint8_t* in = in_;
        int stored = base_ + q;
        for (; q + 3 <= last; q += 4, stored += 4) {
            newestPair[pairAt(in + q)] = stored;
            newestPair[pairAt(in + q + 1)] = stored + 1;
            newestPair[pairAt(in + q + 2)] = stored + 2;
            newestPair[pairAt(in + q + 3)] = stored + 3;
        }
        for (; q <= last; ++q, ++stored) newestPair[pairAt(in + q)] = stored;
        pairLinked_ = q;
    }

    // Links the next block. The last two positions get keys padded with zeros: they are never
    // candidates of a three-byte search (a candidate lies 2 bytes before a pattern of 3).
    void linkBlock() {
        // Locals, so that the stores into the tables cannot be taken to change them.
        int q = linked_;
        const int base = base_;
        int* newest = ws_.newest.data();
        int* older = ws_.older.data();
        const int end = std::min(linked_ + kBlock, size_);
        // The ring slot of a position is the position's own low bits (the base is a multiple of
        // the ring), and a block starts at a multiple of four, so four slots in a row never wrap.
        auto link = [&](int slot, int stored, std::uint32_t bytes) {
            const std::uint32_t k = hash3(bytes);
            older[slot] = newest[k];
            newest[k] = stored;
        };
        // Each position's key read on its own, so that the read feeds the multiply directly; the
        // hash drops the fourth byte.
        auto word = [this](int at) {
            std::uint32_t v;
            std::memcpy(&v, in_ + at, 4);
            return v;
        };
        for (; q + 4 <= end && q + 8 <= size_; q += 4) {
            const int slot = q & kRingMask;
            const int stored = base + q;
            link(slot, stored, word(q));
            link(slot + 1, stored + 1, word(q + 1));
            link(slot + 2, stored + 2, word(q + 2));
            link(slot + 3, stored + 3, word(q + 3));
        }
        for (; q < end; ++q) {
            std::uint32_t v = in_[q];
            if (q + 1 < size_) v |= static_cast<std::uint32_t>(in_[q + 1]) << 8;
            if (q + 2 < size_) v |= static_cast<std::uint32_t>(in_[q + 2]) << 16;
            link(q & kRingMask, base + q, v);
        }
        linked_ = end;
    }

    // Of the low three bytes of v; the shift drops a fourth.
    static std::uint32_t hash3(std::uint32_t v) { return ((v << 8) * 2654435761u) >> (32 - kBucketBits); }

    const std::uint8_t* in_;
    int size_;
    int base_ = 0;
    int linked_ = 0;
    int pairLinked_ = 0;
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
    ChainFinder finder(inputBuffer, inputBufferSize);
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
