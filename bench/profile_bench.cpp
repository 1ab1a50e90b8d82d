// The profile's save pipeline on a mid-game profile: JSON, pack, scramble and Base64, and back;
// the packer alone against zlib level 1 and LZ4 on the same JSON bytes.
#include <benchmark/benchmark.h>

#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/RandomGenerator.h"
#include "game/core/GameData.h"
#include "game/core/LZPacker.h"
#include "game/core/PlayerData.h"

namespace {

using hm::game::PlayerData;

// About what a player carries after a few weeks: city-map records for a few hundred missions,
// a level and cards for every skill, kills for every enemy kind, tournament history and offers.
PlayerData midGameProfile(int chapters = 12) {
    // The fixed seed and the constant times passed to the migration call keep clock and chance out
    // of the values set here. The generator is one running sequence, so a draw added in the middle
    // shifts each value drawn after it and changes the byte counts that earlier results were
    // measured on.
    hm::RandomGenerator rng(7);
    PlayerData p;
    p.saveDataVersion = 0;
    p.migrateSaveDataAt(1700000000, 1700000000);
    p.PostConstruct();
    // The fields are filled after migrateSaveDataAt and PostConstruct, so the assigned values win
    // over whatever those two calls leave in them.
    p.coins = 48210;
    p.totalCoins = 391877;
    p.gems = 1240;
    p.totalGems = 5012;
    p.level = 23;
    p.highestCompletedLevelIndex = 86;
    p.totalKills = 53312;
    p.totalMissionNo = 131;
    // Both ends are included: ids 23 to 40 give 18 records.
    for (int id = 23; id <= 40; ++id) p.killCounts.emplace_back(static_cast<hm::game::EnemyIds>(id), rng.range(10, 9000));
    const char* skills[] = {"GRENADE", "TURRET", "HEALTH_PACK", "MINEFIELD", "ORBITAL_STRIKE", "STIMPACK", "DECOY",
                            "CHARACTER_ASSAULT_RIFLE", "CHARACTER_FLAMETHROWER", "CHARACTER_SHOTGUN",
                            "CHARACTER_GRENADE_LAUNCHER", "CHARACTER_MACHINE_GUN"};
    for (const char* s : skills) {
        p.skills.emplace_back(s, rng.range(0, 12));
        p.tokens.emplace_back(s, rng.range(0, 400));
        p.boughtSkillsIds.push_back(s);
    }
    for (int i = 0; i < 87; ++i) p.completedObjectives.push_back(static_cast<std::uint8_t>(rng.range(0, 256)));
    for (int i = 0; i < 44; ++i) p.collectedStars.push_back(static_cast<std::uint8_t>(rng.range(0, 64)));
    // The one part that grows with the parameter, at 30 records a chapter: 12 chapters give 360
    // records and 40 give 1,200, with keys from "chapter1_city_mission_1" upwards.
    for (int chapter = 1; chapter <= chapters; ++chapter)
        for (int mission = 1; mission <= 30; ++mission)
            p.missionData.set("chapter" + std::to_string(chapter) + "_city_mission_" + std::to_string(mission),
                              hm::game::SavedMissionData{rng.range(0, 4) != 0, static_cast<std::uint8_t>(rng.range(0, 256))});
    for (int t = 0; t < 60; ++t)
        p.tournamentProgress.emplace_back(5000 + t, rng.range(-1, 2), rng.range(0, 90000), rng.range(0, 500));
    for (int t = 0; t < 25; ++t) {
        hm::game::QUORManager::TournamentEndMessage m;
        m.tid = 9000 + t;
        m.n = "Daily tournament " + std::to_string(t);
        m.lid = rng.range(0, 5);
        m.sv = rng.range(0, 90000);
        m.bp = rng.range(0, 100);
        m.ret = 1700000000 + t * 86400;
        // The modes take turns: t = 0, 1 and 2 give HORDE, KILLING_FEAST and CHALLENGE_RUSH, and t
        // = 3 starts again. Over 25 messages that makes 9, 8 and 8.
        m.tcfg.gamemode = t % 3 == 0 ? "HORDE" : t % 3 == 1 ? "KILLING_FEAST" : "CHALLENGE_RUSH";
        p.TournamentEndMessages.push_back(m);
    }
    for (int i = 0; i < 40; ++i) {
        p.seenSpecialOfferIds.push_back("special_offer_" + std::to_string(i));
        p.seenOfferPopups.push_back("popup_welcome_offer_" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) {
        p.verifiedPurchasesIds.push_back("gems_pack_" + std::to_string(i));
        p.verifiedPurchasesDollarPrices.push_back(4.99f);
    }
    p.currentLeagues.set("HORDE", 3);
    p.currentLeagues.set("KILLING_FEAST", 2);
    p.currentLeagues.set("CHALLENGE_RUSH", 4);
    return p;
}

// Built on the first call and returned by reference from then on, so the mid-game packers read the
// very same bytes. A benchmark should make its first call outside its timed loop, or it would time
// the building of the profile too.
const std::vector<std::uint8_t>& profileJson() {
    static const std::vector<std::uint8_t> bytes = midGameProfile().convertToJsonBytes();
    return bytes;
}

// Counts throughput in JSON bytes, not in packed or Base64 bytes, so that saving, loading and
// unpacking can be compared. Call it after the loop, when the iteration count is final, and only
// where the work was done on profileJson().
void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(profileJson().size()));
    state.counters["json_bytes"] = static_cast<double>(profileJson().size());
}

// Times the whole way from a filled profile to its text. The profile is made once before the loop,
// and the JSON that setBytes measures is a separate copy.
void BM_ProfileSave(benchmark::State& state) {
    const PlayerData p = midGameProfile();
    std::size_t textSize = 0;
    for (auto _ : state) {
        auto text = hm::game::GameData::encodeProfileText(p);
        // Overwritten on each pass; the size of the last text is what the counter reports.
        textSize = text->size();
        benchmark::DoNotOptimize(text);
    }
    setBytes(state);
    state.counters["base64_bytes"] = static_cast<double>(textSize);
}
BENCHMARK(BM_ProfileSave);

void BM_ProfileLoad(benchmark::State& state) {
    // Encoding happens once, before the loop, so only the way back from text to profile is timed.
    const std::string text = *hm::game::GameData::encodeProfileText(midGameProfile());
    for (auto _ : state) {
        auto p = hm::game::GameData::decodeProfileText(text);
        benchmark::DoNotOptimize(p);
    }
    setBytes(state);
}
BENCHMARK(BM_ProfileLoad);

// The two packers' loops, shared by the mid-game profile and the sizes below.
using LZEncode = int (*)(const std::uint8_t*, int, std::vector<std::uint8_t>&);

// Runs either encoder through a function pointer with the common signature. The output vector
// lives outside the loop, so its storage can be used again from one pass to the next. The
// encoder's return value, not out.size(), is taken as the packed length.
void packWithLZPacker(benchmark::State& state, const std::vector<std::uint8_t>& in,
                      LZEncode encode = &hm::game::LZPacker::Encode) {
    std::vector<std::uint8_t> out;
    int n = 0;
    for (auto _ : state) {
        n = encode(in.data(), static_cast<int>(in.size()), out);
        benchmark::DoNotOptimize(out.data());
    }
    // Uses the size of the input it was given rather than setBytes, because the by-size benchmarks
    // pass other buffers than profileJson().
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(in.size()));
    state.counters["packed_bytes"] = n;
}

// compressBound gives zlib's worst-case output size, so compress2 cannot run out of room even when
// the input does not shrink.
void packWithZlib1(benchmark::State& state, const std::vector<std::uint8_t>& in) {
    std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(in.size())));
    uLongf n = 0;
    for (auto _ : state) {
        // In and out parameter: compress2 reads the capacity from n and overwrites it with the
        // packed length, so the capacity must be put back before each pass.
        n = static_cast<uLongf>(out.size());
        compress2(out.data(), &n, in.data(), static_cast<uLong>(in.size()), 1);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(in.size()));
    state.counters["packed_bytes"] = static_cast<double>(n);
}

void BM_Pack_LZPacker(benchmark::State& state) {
    packWithLZPacker(state, profileJson());
    state.counters["json_bytes"] = static_cast<double>(profileJson().size());
}
BENCHMARK(BM_Pack_LZPacker);

void BM_Pack_LZPackerExhaustive(benchmark::State& state) {
    // Same input and same loop as BM_Pack_LZPacker; only the encoder differs, so the two results
    // show what the exhaustive one costs in time and gains in packed_bytes.
    packWithLZPacker(state, profileJson(), &hm::game::LZPacker::EncodeExhaustive);
    state.counters["json_bytes"] = static_cast<double>(profileJson().size());
}
BENCHMARK(BM_Pack_LZPackerExhaustive);

void BM_Pack_Zlib1(benchmark::State& state) {
    packWithZlib1(state, profileJson());
    state.counters["json_bytes"] = static_cast<double>(profileJson().size());
}
BENCHMARK(BM_Pack_Zlib1);

void BM_Pack_Lz4(benchmark::State& state) {
    const auto& in = profileJson();
    // Sized for LZ4's worst case. LZ4_compress_default returns 0 when the output does not fit,
    // which this bound rules out.
    std::vector<char> out(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(in.size()))));
    int n = 0;
    for (auto _ : state) {
        n = LZ4_compress_default(reinterpret_cast<const char*>(in.data()), out.data(), static_cast<int>(in.size()),
                                 static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
    state.counters["packed_bytes"] = n;
}
BENCHMARK(BM_Pack_Lz4);

// Profiles from a fresh one to a long-played one: the leading bytes of a profile with city-map
// records for 40 chapters (about 115 KB), so each size has a real profile's make-up.
std::vector<std::uint8_t> profileBytesOfSize(std::size_t size) {
    // The 1,200-record profile is built once and then sliced for each size.
    static const std::vector<std::uint8_t> big = midGameProfile(40).convertToJsonBytes();
    // Returns a copy of the first bytes, which may end in the middle of a JSON value; the packers
    // take plain bytes, so that does not matter to them. The min keeps the slice inside the buffer
    // when more is asked for than there is.
    return std::vector<std::uint8_t>(big.begin(), big.begin() + static_cast<std::ptrdiff_t>(std::min(size, big.size())));
}

// Gives both by-size benchmarks the same arguments, in bytes: 1 becomes 1024 and 42 becomes 43008.
// The largest, 102400, must stay below the length of the big profile, or the slice would be
// shorter than its label.
void sizes(benchmark::internal::Benchmark* b) {
    for (int kb : {1, 4, 10, 20, 30, 42, 60, 80, 100}) b->Arg(kb * 1024);
}

void BM_PackBySize_LZPacker(benchmark::State& state) {
    // The slice is a temporary that lives until the call returns, and it is made before the timed
    // loop starts.
    packWithLZPacker(state, profileBytesOfSize(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PackBySize_LZPacker)->Apply(sizes);

void BM_PackBySize_Zlib1(benchmark::State& state) {
    packWithZlib1(state, profileBytesOfSize(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PackBySize_Zlib1)->Apply(sizes);

void BM_Unpack_LZPacker(benchmark::State& state) {
    const auto& in = profileJson();
    std::vector<std::uint8_t> packed;
    // Encode runs first, as the argument, and fills packed; resize then cuts the vector to the
    // returned length, so packed.size() is the exact input length for Decode.
    packed.resize(static_cast<std::size_t>(hm::game::LZPacker::Encode(in.data(), static_cast<int>(in.size()), packed)));
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        hm::game::LZPacker::Decode(packed.data(), static_cast<int>(packed.size()), out);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
}
BENCHMARK(BM_Unpack_LZPacker);

void BM_Unpack_Zlib(benchmark::State& state) {
    const auto& in = profileJson();
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(in.size())));
    uLongf n = static_cast<uLongf>(packed.size());
    // After this call n holds the packed length. The vector keeps its worst-case size, so n and
    // not packed.size() goes to uncompress.
    compress2(packed.data(), &n, in.data(), static_cast<uLong>(in.size()), 1);
    // zlib's uncompress does not allocate, so the caller must know the original length and provide
    // that much room.
    std::vector<std::uint8_t> out(in.size());
    for (auto _ : state) {
        // Set anew on each pass, since uncompress replaces the capacity with the number of bytes
        // written.
        uLongf outSize = static_cast<uLongf>(out.size());
        uncompress(out.data(), &outSize, packed.data(), n);
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
}
BENCHMARK(BM_Unpack_Zlib);

void BM_Unpack_Lz4(benchmark::State& state) {
    const auto& in = profileJson();
    std::vector<char> packed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(in.size()))));
    // n is the exact length of the block. LZ4_decompress_safe needs that exact length, not the
    // size of the buffer around it, and the block does not record its original size, so out is
    // sized from the input.
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(in.data()), packed.data(),
                                       static_cast<int>(in.size()), static_cast<int>(packed.size()));
    std::vector<char> out(in.size());
    for (auto _ : state) {
        LZ4_decompress_safe(packed.data(), out.data(), n, static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    setBytes(state);
}
BENCHMARK(BM_Unpack_Lz4);

}  // namespace
