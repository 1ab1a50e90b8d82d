#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hm::game {

// The byte compressor of the profile's save text: a small LZ77 format of its own.
//
//   offset 0: 0x89 (current variant) or 0x87 (older variant, still read)
//   offset 1: 0x78
//   offset 2: unpacked size, 24 bits little-endian
//   then tokens to the end of the input:
//     0x00..0x7F  b          literal run of b + 1 bytes that follow
//     0x80..0xFF  b0 b1      back-reference: distance = (b0 & 0x7F) | ((b1 & ~mask) >> lengthBits) << 7,
//                            length = minWordLength + (b1 & mask) - 1, copied byte by byte (so a
//                            distance shorter than the length repeats the last bytes)
//   current variant: lengthBits 5 (lengths 2..33, distances up to 1023)
//   older variant:   lengthBits 6 (lengths 2..65, distances up to 511)
//
// The encoder's output is defined by an exhaustive window search (every candidate start, oldest
// first, the first full-length match taken at once, else the longest, oldest among equals).
// Encode gives exactly those bytes but only visits candidates whose first bytes match;
// EncodeExhaustive is the plain search, kept as the reference the fast path must equal.
//
// The working parameters are class-wide and set by every call, so calls must not interleave;
// the profile store calls it from the main thread only.
class LZPacker {
public:
    static constexpr int LZ_MAGIC_NUMBER = 30857;  // 0x7889: bytes 0x89 0x78
    static constexpr int LZ_LENGTH_BITS = 5;
    static constexpr int LZ_MIN_WORD_LENGTH = 3;
    static constexpr int LZ_MAGIC_NUMBER_SAVE_VERSION_1 = 30855;  // 0x7887: bytes 0x87 0x78
    static constexpr int LZ_LENGTH_BITS_SAVE_VERSION_1 = 6;
    static constexpr int LZ_MIN_WORD_LENGTH_SAVE_VERSION_1 = 3;
    static constexpr int kHeaderSize = 5;
    // The header's 24 bits cannot describe more.
    static constexpr int kMaxInputSize = (1 << 24) - 1;

    // Packs the first inputBufferSize bytes in the current variant. outputBuffer is made at its
    // worst-case size; the result is how many of its bytes are in use, header included. An input
    // the header cannot describe (negative or above kMaxInputSize) gives 0 and an empty buffer.
    static int Encode(const std::uint8_t* inputBuffer, int inputBufferSize, std::vector<std::uint8_t>& outputBuffer);
    static int EncodeExhaustive(const std::uint8_t* inputBuffer, int inputBufferSize,
                                std::vector<std::uint8_t>& outputBuffer);

    // Unpacks either variant. outputBuffer gets the header's size; the result is the number of
    // bytes produced. 0 (and an empty buffer) for anything that is not a well-formed stream: fewer
    // than 5 bytes, an unknown header, a token running past the input, a reference before the start
    // of the output, or output that does not come to exactly the header's size. A bare header gives 0.
    static int Decode(const std::uint8_t* inputBuffer, int inputBufferSize, std::vector<std::uint8_t>& outputBuffer);

    static int Encode(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& outputBuffer) {
        return Encode(input.data(), static_cast<int>(input.size()), outputBuffer);
    }
    static int Decode(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& outputBuffer) {
        return Decode(input.data(), static_cast<int>(input.size()), outputBuffer);
    }

    static void initLzParams(int lengthBits, int minWordLength);

    // The exhaustive window search: candidate starts from searchFrom up to searchTo - minMatchLength,
    // oldest first. Returns the start of the match (matchLength set) or -1.
    static int FindLongestMatch(const std::uint8_t* buffer, int searchFrom, int searchTo, int patternPosition,
                                int patternLength, int minMatchLength, int& matchLength);

    // Size of the buffer Encode makes for an input of this size.
    static int encodeBufferSize(int inputBufferSize);

    // Working parameters (see initLzParams).
    static inline int lzLengthBits = LZ_LENGTH_BITS;
    static inline int lzMinWordLength = LZ_MIN_WORD_LENGTH;
    static inline int lzLengthMask = (1 << LZ_LENGTH_BITS) - 1;
    static inline int lzMaxDistance = 1 << (15 - LZ_LENGTH_BITS);
    static inline int lzMaxWorldLength = LZ_MIN_WORD_LENGTH + (1 << LZ_LENGTH_BITS) - 2;

    // The fast search's per-thread tables store positions offset by a count that grows with every
    // call; past this count a call clears them and starts it over. Far below overflow; a test lowers
    // it to reach the restart.
    static inline int searchBaseRestart = 1 << 30;

    // Inputs up to this many bytes give the fast search a link slot per position (4 bytes each,
    // kept by the thread for its next call); longer ones share a small ring of slots, one more
    // instruction per step of the search. A test lowers it to reach the ring.
    static inline int wholeLinkLimit = 1 << 20;
};

} // namespace hm::game
