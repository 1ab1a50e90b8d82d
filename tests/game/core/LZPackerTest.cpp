#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/math/RandomGenerator.h"
#include "game/core/LZPacker.h"
#include "game/core/PlayerData.h"

namespace hm::game {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes pack(const Bytes& in) {
    Bytes out;
    int n = LZPacker::Encode(in.data(), static_cast<int>(in.size()), out);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

Bytes packExhaustive(const Bytes& in) {
    Bytes out;
    int n = LZPacker::EncodeExhaustive(in.data(), static_cast<int>(in.size()), out);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

int unpack(const Bytes& in, Bytes& out) { return LZPacker::Decode(in.data(), static_cast<int>(in.size()), out); }

Bytes distinctBytes(int n) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(i));
    return b;
}

struct PackCase {
    const char* name;
    Bytes input;
    Bytes packed;
};

TEST(LZPacker, PacksTheDefinedEdgeCasesByteForByte) {
    const std::vector<PackCase> cases = {
        {"empty", {}, {0x89, 0x78, 0x00, 0x00, 0x00}},
        {"one byte", {0x41}, {0x89, 0x78, 0x01, 0x00, 0x00, 0x00, 0x41}},
        // three literals (nothing lies far enough back before position 3), then distance 3 length 7
        {"ten a", Bytes(10, 0x61), {0x89, 0x78, 0x0A, 0x00, 0x00, 0x02, 0x61, 0x61, 0x61, 0x83, 0x05}},
        {"abab", bytesOf("abababab"), {0x89, 0x78, 0x08, 0x00, 0x00, 0x03, 0x61, 0x62, 0x61, 0x62, 0x84, 0x02}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pack(c.input), c.packed) << c.name;
        EXPECT_EQ(packExhaustive(c.input), c.packed) << c.name;
    }
}

TEST(LZPacker, SplitsLongLiteralStretchesIntoRunsOf128) {
    Bytes in = distinctBytes(200);
    Bytes out = pack(in);
    ASSERT_EQ(out.size(), 207u);
    EXPECT_EQ(out[5], 0x7F);
    EXPECT_EQ(Bytes(out.begin() + 6, out.begin() + 134), Bytes(in.begin(), in.begin() + 128));
    EXPECT_EQ(out[134], 0x47);
    EXPECT_EQ(Bytes(out.begin() + 135, out.end()), Bytes(in.begin() + 128, in.end()));
}

TEST(LZPacker, A128thUnmatchedByteClosesTheRunItself) {
    // 127 pending literals, then a byte without a match: all 128 go out as one run, and the
    // match that follows starts a fresh token.
    Bytes in = distinctBytes(128);
    for (int i = 0; i < 10; ++i) in.push_back(static_cast<std::uint8_t>(i));
    Bytes out = pack(in);
    ASSERT_GE(out.size(), 5u + 129u + 2u);
    EXPECT_EQ(out[5], 0x7F);
    EXPECT_EQ(Bytes(out.begin() + 6, out.begin() + 134), Bytes(in.begin(), in.begin() + 128));
    // distance 128 (low bits 0, high bits 1), length 10
    EXPECT_EQ(Bytes(out.begin() + 134, out.end()), (Bytes{0x80, 0x20 | 8}));
}

TEST(LZPacker, OutputBufferIsMadeAtTheWorstCaseSize) {
    for (int n : {0, 1, 127, 128, 129, 200, 1000, 65536}) {
        Bytes in(static_cast<std::size_t>(n), 0x20);
        Bytes out;
        LZPacker::Encode(in.data(), n, out);
        EXPECT_EQ(static_cast<int>(out.size()), static_cast<int>(static_cast<float>(n) * 129.0f * 0.0078125f) + 6) << n;
    }
}

TEST(LZPacker, RefusesInputsTheHeaderCannotDescribe) {
    Bytes tiny(4, 0);
    Bytes out{1, 2, 3};
    EXPECT_EQ(LZPacker::Encode(tiny.data(), LZPacker::kMaxInputSize + 1, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(LZPacker::Encode(tiny.data(), -1, out), 0);
}

TEST(LZPacker, DecodesTheOlderVariantWithItsOwnBitSplit) {
    // 130 literals, then b0 = 0x82, b1 = 0x41: length (0x41 & 63) + 2 = 3, distance 2 | 1 << 7 = 130.
    Bytes literals = distinctBytes(130);
    Bytes stream = {0x87, 0x78, 133, 0, 0, 0x7F};
    stream.insert(stream.end(), literals.begin(), literals.begin() + 128);
    stream.push_back(0x01);
    stream.insert(stream.end(), literals.begin() + 128, literals.end());
    stream.push_back(0x82);
    stream.push_back(0x41);
    Bytes out;
    ASSERT_EQ(unpack(stream, out), 133);
    Bytes expected = literals;
    expected.insert(expected.end(), literals.begin(), literals.begin() + 3);
    EXPECT_EQ(out, expected);
}

TEST(LZPacker, DecodeRepeatsThePatternWhenTheDistanceIsShorterThanTheLength) {
    Bytes out;
    ASSERT_EQ(unpack({0x89, 0x78, 0x0A, 0x00, 0x00, 0x02, 0x61, 0x62, 0x63, 0x83, 0x05}, out), 10);
    EXPECT_EQ(out, bytesOf("abcabcabca"));
}

struct BadStream {
    const char* name;
    Bytes input;
};

TEST(LZPacker, MalformedStreamsFailWithoutTouchingMemoryOutsideTheBuffers) {
    const std::vector<BadStream> cases = {
        {"shorter than a header", {0x89, 0x78, 0x01, 0x00}},
        {"wrong first byte", {0x88, 0x78, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"wrong second byte", {0x89, 0x79, 0x01, 0x00, 0x00, 0x00, 0x41}},
        {"bare header", {0x89, 0x78, 0x00, 0x00, 0x00}},
        {"bare header claiming data", {0x89, 0x78, 0x05, 0x00, 0x00}},
        {"literal run past the input", {0x89, 0x78, 0x04, 0x00, 0x00, 0x03, 0x61, 0x62}},
        {"reference cut in half", {0x89, 0x78, 0x04, 0x00, 0x00, 0x00, 0x61, 0x81}},
        {"reference before the output", {0x89, 0x78, 0x06, 0x00, 0x00, 0x00, 0x61, 0x85, 0x03}},
        {"distance zero", {0x89, 0x78, 0x04, 0x00, 0x00, 0x00, 0x61, 0x80, 0x01}},
        {"more output than the header says", {0x89, 0x78, 0x02, 0x00, 0x00, 0x00, 0x61, 0x81, 0x05}},
        {"less output than the header says", {0x89, 0x78, 0x09, 0x00, 0x00, 0x00, 0x61, 0x81, 0x01}},
        {"header claims far more than any stream gives", {0x89, 0x78, 0xFF, 0xFF, 0xFF, 0x00, 0x61}},
    };
    for (const auto& c : cases) {
        Bytes out{9, 9, 9};
        EXPECT_EQ(unpack(c.input, out), 0) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
    }
    Bytes out;
    EXPECT_EQ(LZPacker::Decode(nullptr, 10, out), 0);
}

// Inputs that stress the search: repeats at every distance up to and past the window, long runs,
// short alphabets (many equal-length candidates), and text shaped like the profile.
std::vector<Bytes> searchStressInputs() {
    std::vector<Bytes> inputs;
    RandomGenerator rng(1234);
    for (int alphabet : {2, 3, 4, 16, 256}) {
        for (int len : {1, 2, 3, 4, 5, 33, 34, 300, 3000}) {
            Bytes b;
            for (int i = 0; i < len; ++i) b.push_back(static_cast<std::uint8_t>(rng.range(0, alphabet)));
            inputs.push_back(b);
        }
    }
    for (int period : {1, 2, 3, 7, 127, 128, 129, 1022, 1023, 1024, 1025}) {
        Bytes b;
        Bytes unit;
        for (int i = 0; i < period; ++i) unit.push_back(static_cast<std::uint8_t>(rng.range(0, 256)));
        for (int i = 0; i < 4200; ++i) b.push_back(unit[static_cast<std::size_t>(i % period)]);
        // a few flips, so that matches end early and partial candidates compete
        for (int k = 0; k < 20; ++k) b[static_cast<std::size_t>(rng.range(0, 4200))] ^= 0x5A;
        inputs.push_back(b);
    }
    std::string json = "{";
    for (int i = 0; i < 400; ++i) {
        json += "\"json_skills\":[{\"id\":\"SKILL_" + std::to_string(rng.range(0, 40)) + "\",\"value\":" +
                std::to_string(rng.range(0, 12)) + "}],\"flag" + std::to_string(i % 17) + "\":" +
                (rng.range(0, 2) ? "true" : "false") + ",";
    }
    json += "\"end\":0}";
    inputs.push_back(bytesOf(json));
    return inputs;
}

TEST(LZPacker, FastSearchGivesExactlyTheExhaustiveSearchBytes) {
    for (const Bytes& in : searchStressInputs()) {
        ASSERT_EQ(pack(in), packExhaustive(in)) << "input of " << in.size() << " bytes";
    }
}

TEST(LZPacker, EverythingPackedUnpacksToTheSameBytes) {
    for (const Bytes& in : searchStressInputs()) {
        Bytes packed = pack(in);
        Bytes out;
        int n = unpack(packed, out);
        if (in.empty()) {
            EXPECT_EQ(n, 0);
            continue;
        }
        ASSERT_EQ(n, static_cast<int>(in.size()));
        EXPECT_EQ(out, in);
    }
}

struct NamedInput {
    std::string name;
    Bytes bytes;
};

Bytes randomBytes(RandomGenerator& rng, int n, int alphabet = 256) {
    Bytes b;
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(rng.range(0, alphabet)));
    return b;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A profile as the game writes it, with a few hundred city-map records.
Bytes realProfile() {
    PlayerData p;
    p.PostConstruct();
    p.coins = 48210;
    p.level = 23;
    RandomGenerator rng(99);
    for (int chapter = 1; chapter <= 6; ++chapter)
        for (int mission = 1; mission <= 30; ++mission)
            p.missionData.set("chapter" + std::to_string(chapter) + "_city_mission_" + std::to_string(mission),
                              SavedMissionData{rng.range(0, 4) != 0, static_cast<std::uint8_t>(rng.range(0, 256))});
    return p.convertToJsonBytes();
}

// Inputs shaped against the full-length lookup, the single chain walk and the pair scan: the
// shortest inputs, runs where every candidate is a full-length one, repeats placed exactly at
// the window's reach, blocks that agree in 32 bytes but not the 33rd, and text without repeats.
std::vector<NamedInput> edgeInputs() {
    std::vector<NamedInput> inputs;
    RandomGenerator rng(4321);
    for (int n = 0; n <= 40; ++n) {
        inputs.push_back({"run of " + std::to_string(n), Bytes(static_cast<std::size_t>(n), 'a')});
        Bytes ab;
        for (int i = 0; i < n; ++i) ab.push_back(i % 2 ? 'b' : 'a');
        inputs.push_back({"period 2 of " + std::to_string(n), ab});
        inputs.push_back({"binary of " + std::to_string(n), randomBytes(rng, n, 2)});
        inputs.push_back({"random of " + std::to_string(n), randomBytes(rng, n)});
    }
    inputs.push_back({"long run", Bytes(5000, 0)});
    Bytes broken(5000, 0x41);
    broken[2500] = 0x42;
    broken[2533] = 0x42;
    inputs.push_back({"long run with two breaks", broken});
    // A block seen again exactly at distance d: reachable up to 1023, not at 1024 and beyond.
    for (int d : {33, 34, 1021, 1022, 1023, 1024, 1025}) {
        const Bytes block = randomBytes(rng, 33);
        const Bytes filler = randomBytes(rng, d - 33);
        inputs.push_back({"repeat at distance " + std::to_string(d), concat({block, filler, block, block})});
        // The oldest full-length copy on the window's edge, a newer one inside it.
        inputs.push_back({"two copies, the older at " + std::to_string(d),
                          concat({block, filler, block, randomBytes(rng, 200), block})});
    }
    // Blocks of 32 equal bytes, then one that differs: many near-full candidates, few full ones.
    Bytes near;
    for (int i = 0; i < 300; ++i) {
        Bytes block(32, 'x');
        block.push_back(static_cast<std::uint8_t>(rng.range(0, 4)));
        near.insert(near.end(), block.begin(), block.end());
    }
    inputs.push_back({"33-byte blocks differing in the last byte", near});
    for (int period : {1020, 1021, 1022, 1023, 1024, 1025, 1026}) {
        const Bytes unit = randomBytes(rng, period, 16);
        Bytes b;
        for (int i = 0; i < 5000; ++i) b.push_back(unit[static_cast<std::size_t>(i % period)]);
        inputs.push_back({"period " + std::to_string(period) + " over 16 letters", b});
    }
    // After each repeated token a pending-free position with a random pair: the pair search runs
    // often, with the pair sometimes in the window, sometimes only sharing its hash with one there.
    Bytes pairs;
    for (int i = 0; i < 3000; ++i) {
        const Bytes tail = randomBytes(rng, 2);
        pairs.insert(pairs.end(), {'Q', 'Q', 'Q', 'Q'});
        pairs.insert(pairs.end(), tail.begin(), tail.end());
    }
    inputs.push_back({"repeated token then a random pair", pairs});
    // More distinct three-byte keys in a window than the chain has buckets, and words seen again
    // at every distance: buckets shared by different keys, whose positions must never count.
    Bytes words;
    while (words.size() < 30000) {
        const Bytes word = randomBytes(rng, rng.range(3, 12), 17);
        const int copies = rng.range(1, 4);
        for (int k = 0; k < copies; ++k) {
            words.insert(words.end(), word.begin(), word.end());
            const Bytes gap = randomBytes(rng, rng.range(0, 400), 17);
            words.insert(words.end(), gap.begin(), gap.end());
        }
    }
    inputs.push_back({"17-letter words at every distance", words});
    // Short records that differ only in a counter: every window holds dozens of positions with the
    // same key, most of them agreeing for the same number of bytes, so the oldest of the longest
    // has to come from deep in a long list of candidates.
    std::string records;
    for (int i = 0; records.size() < 12000; ++i)
        records += "{\"id\":" + std::to_string(1000 + i) + ",\"v\":" + std::to_string(i % 3) + "},";
    inputs.push_back({"records with a counter", bytesOf(records)});
    // The search links positions a few thousand at a time ahead of itself (into a ring of slots,
    // for long inputs): inputs that end just before, on and after those counts, with matches
    // reaching across them.
    for (int n : {4094, 4095, 4096, 4097, 4100, 5119, 5120, 8191, 8192, 8193, 12290}) {
        const Bytes unit = randomBytes(rng, 700, 8);
        Bytes b;
        for (int i = 0; i < n; ++i) b.push_back(unit[static_cast<std::size_t>(i % 700)]);
        for (int k = 0; k < 12; ++k) b[static_cast<std::size_t>(rng.range(0, n))] ^= 0x21;
        inputs.push_back({"period 700 over " + std::to_string(n) + " bytes", b});
    }
    inputs.push_back({"random bytes", randomBytes(rng, 20000)});
    inputs.push_back({"random letters", randomBytes(rng, 20000, 4)});
    inputs.push_back({"real profile", realProfile()});
    return inputs;
}

TEST(LZPacker, FastSearchGivesTheExhaustiveBytesOnEdgeInputs) {
    for (const NamedInput& in : edgeInputs()) {
        const Bytes packed = pack(in.bytes);
        ASSERT_EQ(packed, packExhaustive(in.bytes)) << in.name;
        if (in.bytes.empty()) continue;
        Bytes out;
        ASSERT_EQ(unpack(packed, out), static_cast<int>(in.bytes.size())) << in.name;
        EXPECT_EQ(out, in.bytes) << in.name;
    }
}

// Seeded inputs of many kinds at sizes around the window, the linking block and the ring, packed
// by both searches: the chains must give the exhaustive bytes whatever the content, including
// pairs last seen just far enough back, or just too far.
struct ContentKind {
    const char* name;
    Bytes (*make)(RandomGenerator& rng, int n);
};

Bytes periodicWithFlips(RandomGenerator& rng, int n, int period, int alphabet) {
    const Bytes unit = randomBytes(rng, period, alphabet);
    Bytes b;
    for (int i = 0; i < n; ++i) b.push_back(unit[static_cast<std::size_t>(i % period)]);
    for (int k = 0; k < n / 300; ++k) b[static_cast<std::size_t>(rng.range(0, n))] ^= 0x11;
    return b;
}

std::vector<NamedInput> seededInputs() {
    static const Bytes profile = realProfile();
    const std::vector<ContentKind> kinds = {
        {"two letters", [](RandomGenerator& rng, int n) { return randomBytes(rng, n, 2); }},
        {"four letters", [](RandomGenerator& rng, int n) { return randomBytes(rng, n, 4); }},
        {"seventeen letters", [](RandomGenerator& rng, int n) { return randomBytes(rng, n, 17); }},
        {"any byte", [](RandomGenerator& rng, int n) { return randomBytes(rng, n); }},
        {"period near the window", [](RandomGenerator& rng, int n) { return periodicWithFlips(rng, n, rng.range(1000, 1030), 6); }},
        {"short period", [](RandomGenerator& rng, int n) { return periodicWithFlips(rng, n, rng.range(2, 40), 256); }},
        {"pairs far apart",
         [](RandomGenerator& rng, int n) {
             // Mostly one filler byte, with two-byte marks whose repeats fall on either side of the
             // window's reach: pair searches whose only candidate is at or past its edge.
             Bytes b(static_cast<std::size_t>(n), '.');
             for (int i = 0; i + 1 < n; i += rng.range(1000, 1050)) {
                 b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + rng.range(0, 3));
                 b[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>('a' + rng.range(0, 3));
             }
             return b;
         }},
        {"profile slice",
         [](RandomGenerator& rng, int n) {
             const int size = static_cast<int>(profile.size());
             n = std::min(n, size);
             const int from = rng.range(0, size - n + 1);
             return Bytes(profile.begin() + from, profile.begin() + from + n);
         }},
    };
    RandomGenerator rng(2718);
    std::vector<NamedInput> inputs;
    for (const ContentKind& kind : kinds) {
        for (int n : {3, 64, 1023, 1025, 2047, 2049, 4095, 4097, 6000, 9000})
            inputs.push_back({std::string(kind.name) + ", " + std::to_string(n) + " bytes", kind.make(rng, n)});
    }
    return inputs;
}

TEST(LZPacker, FastSearchGivesTheExhaustiveBytesOnSeededInputsOfEveryKindAndSize) {
    for (const NamedInput& in : seededInputs()) ASSERT_EQ(pack(in.bytes), packExhaustive(in.bytes)) << in.name;
}

// Inputs above a limit link through a small ring of slots rather than a slot per position; the
// limit is lowered here so that the same inputs take that path.
class LinkSlotLimit {
public:
    explicit LinkSlotLimit(int limit) : saved_(LZPacker::wholeLinkLimit) { LZPacker::wholeLinkLimit = limit; }
    ~LinkSlotLimit() { LZPacker::wholeLinkLimit = saved_; }
    LinkSlotLimit(const LinkSlotLimit&) = delete;
    LinkSlotLimit& operator=(const LinkSlotLimit&) = delete;

private:
    int saved_;
};

TEST(LZPacker, LongInputsRingOfLinksGivesTheExhaustiveBytesToo) {
    const LinkSlotLimit ringForAll(0);
    for (const NamedInput& in : edgeInputs()) ASSERT_EQ(pack(in.bytes), packExhaustive(in.bytes)) << in.name;
    for (const NamedInput& in : seededInputs()) ASSERT_EQ(pack(in.bytes), packExhaustive(in.bytes)) << in.name;
    for (const Bytes& in : searchStressInputs())
        ASSERT_EQ(pack(in), packExhaustive(in)) << "input of " << in.size() << " bytes";
}

// Calls on either side of the limit share the newest-position table: switching between the two
// ways of linking, in any order, changes nothing.
TEST(LZPacker, CallsOnEitherSideOfTheLinkSlotLimitPackTheSame) {
    const LinkSlotLimit limit(3000);
    RandomGenerator rng(31);
    const Bytes profile = realProfile();
    std::vector<Bytes> inputs;
    for (int n : {2999, 3000, 3001, 4500}) inputs.emplace_back(profile.begin(), profile.begin() + n);
    inputs.push_back(profile);
    inputs.push_back(randomBytes(rng, 3001, 3));
    inputs.push_back(randomBytes(rng, 2999, 3));
    std::vector<Bytes> expected;
    for (const Bytes& in : inputs) expected.push_back(packExhaustive(in));
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::size_t k = round == 1 ? inputs.size() - 1 - i : i;
            EXPECT_EQ(pack(inputs[k]), expected[k]) << "round " << round << ", input " << k;
        }
}

// The search tables outlive a call: a long input must leave nothing that changes the next one,
// in any order, and another thread starts from its own tables.
TEST(LZPacker, PackingDoesNotDependOnWhatWasPackedBefore) {
    RandomGenerator rng(77);
    const Bytes profile = realProfile();
    const Bytes run(3000, 'z');
    const Bytes letters = randomBytes(rng, 3000, 3);
    const Bytes first = pack(profile);
    const Bytes firstRun = pack(run);
    const Bytes firstLetters = pack(letters);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(pack(letters), firstLetters);
        EXPECT_EQ(pack(profile), first);
        EXPECT_EQ(pack(run), firstRun);
        // Tiny inputs between, so that later calls start at bases only a little apart.
        EXPECT_EQ(pack(Bytes{1, 2, 1, 2}), packExhaustive(Bytes{1, 2, 1, 2}));
    }
    Bytes fromThread;
    std::thread([&] { fromThread = pack(profile); }).join();
    EXPECT_EQ(fromThread, first);
    EXPECT_EQ(first, packExhaustive(profile));
}

// The stored positions' count starts over when it grows past a limit; lowered here so that a
// few calls cross it, with inputs longer than the limit itself on both sides of the restart (the
// later one's positions then take the numbers the earlier one's entries still hold).
TEST(LZPacker, PackingIsTheSameAcrossARestartOfTheSearchTables) {
    RandomGenerator rng(5);
    const Bytes profile = realProfile();
    Bytes longer;
    while (longer.size() < 30000) longer.insert(longer.end(), profile.begin(), profile.end());
    const Bytes unit = randomBytes(rng, 400, 3);
    Bytes letters;
    while (letters.size() < 30000) letters.insert(letters.end(), unit.begin(), unit.end());
    const std::vector<Bytes> inputs = {longer, letters, profile, Bytes(2000, 'q'), Bytes{7, 7, 7}};
    std::vector<Bytes> expected;
    for (const Bytes& in : inputs) expected.push_back(packExhaustive(in));

    const int savedRestart = LZPacker::searchBaseRestart;
    LZPacker::searchBaseRestart = 20000;
    for (int round = 0; round < 4; ++round)
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(pack(inputs[i]), expected[i]) << "round " << round << ", input " << i;
    LZPacker::searchBaseRestart = savedRestart;
}

TEST(LZPacker, FindLongestMatchPrefersTheOldestAmongEqualLengths) {
    Bytes b = bytesOf("abXabYabZabQ");
    int len = 0;
    // pattern "abQ" at 9: every candidate matches two bytes; the oldest wins
    EXPECT_EQ(LZPacker::FindLongestMatch(b.data(), 0, 9, 9, 3, 2, len), 0);
    EXPECT_EQ(len, 2);
    // none reaches three
    EXPECT_EQ(LZPacker::FindLongestMatch(b.data(), 0, 9, 9, 3, 3, len), -1);
    // a later, longer match beats older shorter ones
    Bytes c = bytesOf("abXabQ..abQ");
    EXPECT_EQ(LZPacker::FindLongestMatch(c.data(), 0, 8, 8, 3, 2, len), 3);
    EXPECT_EQ(len, 3);
}

}  // namespace
}  // namespace hm::game
