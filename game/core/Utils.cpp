/*
 * Collects helpers around a little process-wide state: the held server time, the seed of the
 * game's own generator, the flag of an open native dialog and some overrides. Time flows from
 * readServerClock through getSystemTimestamp, which holds the last actual value, and on to
 * getPlayerTimestamp. Both dialog overloads go through showNative, whose callbacks end in
 * nativeAnswer, so one flag decides whether a dialog may open and whether an answer counts.
 * Searches in object trees share findDescendant, and the version and list readers share
 * parseInt32.
 */
#include "game/core/Utils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/core/GameData.h"
#include "game/core/IInitializable.h"
#include "game/services/PushNotificationsManager.h"
#include "game/services/SWRVE.h"
#include "game/shop/ShopManager.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "platform/dialog/NativeDialog.h"

namespace hm::game {

namespace {

// Process-wide values: they live as long as the process and are never saved.
std::int64_t g_lastActualTimestamp = 0;
// 0 means not seeded yet: the next draw then takes its seed from the game time.
std::uint32_t g_randSeed = 0;
bool g_nativePopupIsShowing = false;
Utils::ServerClock g_testClock;
// Negative means no override; 0 is a valid override.
int g_sdkLevelOverride = -1;
bool g_reportedMissingBackEnd = false;

std::int64_t deviceUtcSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Values above the signed maximum become that maximum. A plain cast would turn them negative and
// put the game clock far in the past.
std::int64_t clampToInt64(std::uint64_t v) {
    return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(v);
}

struct ServerReading {
    std::int64_t time = 0;
    bool actual = false;
};

// One reading of the back end's clock: the time first (asking the client to make sure it is
// actual), then whether it is. When the client library cannot be reached at all, the device's UTC
// clock stands in and counts as actual, so the game's timers still run.
ServerReading readServerClock() {
    if (g_testClock.getServerTime) {
        ServerReading r;
        r.time = clampToInt64(g_testClock.getServerTime(true));
        // A test clock that sets only the time counts as not actual, which lets tests exercise the
        // held timestamp.
        r.actual = g_testClock.isTimeActual && g_testClock.isTimeActual();
        return r;
    }
    try {
        ServerReading r;
        r.time = clampToInt64(SocialSDK::GetServerTime(true));
        r.actual = SocialSDK::IsTimeActual();
        return r;
    } catch (const std::exception& e) {
        // Clock readings recur, so the failure is logged once and the flag silences the repeats.
        if (!g_reportedMissingBackEnd) {
            g_reportedMissingBackEnd = true;
            Debug::logError(std::string("Utils: the game clock cannot read the back end's time (") + e.what() +
                            "); the device's clock stands in");
        }
        return {deviceUtcSeconds(), true};
    }
}

std::string twoDigits(std::int64_t v) { return Format::format("{0:00}", v); }

// Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2.
int truncToInt(float f) { return Mathf::toIntSaturated(std::trunc(f)); }

void setTagRecursive(GameObject* o, const std::string& tag) {
    o->setTag(tag);
    for (const auto& c : o->children()) setTagRecursive(c.get(), tag);
}

void setLayerRecursive(GameObject* o, int layer) {
    o->setLayer(layer);
    for (const auto& c : o->children()) setLayerRecursive(c.get(), layer);
}

template <class Match>
GameObject* findDescendant(GameObject* parent, const Match& match) {
    // The parent itself is never tested. A child's whole subtree is searched before its next
    // sibling, so a deep match under the first child wins over a direct match in the second.
    if (!parent) return nullptr;
    for (const auto& child : parent->children()) {
        if (match(*child)) return child.get();
        if (GameObject* found = findDescendant(child.get(), match)) return found;
    }
    return nullptr;
}

void hideChildrenByName(GameObject* object, const std::string& name) {
    std::vector<GameObject*> collected;
    // A snapshot: deactivating below must not disturb the walk.
    std::vector<GameObject*> children;
    for (const auto& c : object->children()) children.push_back(c.get());
    for (GameObject* child : children) {
        // A match is not searched further, because its descendants disappear with it. Only the
        // branches that do not match are walked.
        if (child->name() == name) collected.push_back(child);
        else if (!child->children().empty()) hideChildrenByName(child, name);
    }
    for (GameObject* c : collected) c->setActive(false);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The game clock

std::int64_t Utils::getSystemTimestamp() {
    // Local time bypasses the back end and leaves the held timestamp as it was.
    if (GameData* gd = GameData::Instance(); gd && gd->getLocalTime) return getLocalTimestamp();
    const ServerReading r = readServerClock();
    // A reading that is not actual is ignored once a value is held: after an actual 100, an
    // unconfirmed 90 still returns 100, and an actual 130 returns 130. A held 0 means nothing has
    // been read, so the first reading is taken even if unconfirmed.
    if (r.actual || g_lastActualTimestamp == 0) g_lastActualTimestamp = r.time;
    return g_lastActualTimestamp;
}

std::int64_t Utils::getLocalTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return static_cast<std::int64_t>(now);
    // The local calendar fields read as if they were UTC give the wall clock with its offset.
    return static_cast<std::int64_t>(timegm(&local));
}

std::int64_t Utils::getPlayerTimestamp() {
    GameData* gd = GameData::Instance();
    // The player's difference is subtracted, so a positive one puts the player's clock behind the
    // system clock. Without a GameData the two are equal.
    return getSystemTimestamp() - (gd ? gd->GetPlayerTimeDiff() : 0);
}

Utils::DateTime Utils::getDateTimeFromTimestamp(std::int64_t timestamp) {
    return DateTime(std::chrono::seconds(timestamp));
}

// Takes the reading directly: it ignores both the local time setting and the held value, and does
// not update the latter.
Utils::DateTime Utils::GetGTMActualTime() { return getDateTimeFromTimestamp(readServerClock().time); }

std::string Utils::dateTimeText(std::int64_t timestamp) {
    std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm tm{};
    // The fields are read as UTC, so a local timestamp, which already carries its offset, is not
    // shifted twice. If the conversion fails, the plain number is returned.
    if (!gmtime_r(&t, &tm)) return std::to_string(timestamp);
    const std::string culture = Application::cultureName();
    // Without a hyphen the find gives npos and the whole culture name is taken as the language.
    const std::string language = culture.substr(0, culture.find('-'));
    const int year = tm.tm_year + 1900, month = tm.tm_mon + 1, day = tm.tm_mday;
    char buf[80];
    // Only this exact culture, or none, gets month first and a 12-hour clock; "en-GB" falls
    // through to the day-first default.
    if (culture.empty() || culture == "en-US") {
        // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
        const int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month, day, year, hour, tm.tm_min, tm.tm_sec,
                      tm.tm_hour < 12 ? "AM" : "PM");
    } else if (language == "ja" || language == "zh") {
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", year, month, day, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
    } else if (language == "ko") {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
    } else if (language == "de" || language == "ru" || language == "pl") {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", day, month, year, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
    } else {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
    }
    return buf;
}

void Utils::setServerClockForTests(ServerClock clock) { g_testClock = std::move(clock); }

void Utils::resetGameClockForTests() {
    g_lastActualTimestamp = 0;
    g_testClock = {};
    g_reportedMissingBackEnd = false;
}

std::int64_t Utils::heldTimestampForTests() { return g_lastActualTimestamp; }

// ---------------------------------------------------------------------------------------------
// The game's own random generator

void Utils::setRandomSeed(std::uint32_t seed) { g_randSeed = seed; }

int Utils::random(int range) {
    if (g_randSeed == 0) {
        // The game time x 12345, taken modulo 2^32 so that a long session cannot overflow it.
        const double seed = std::fmod(std::floor(Time::timeAsDouble() * 12345.0), 4294967296.0);
        g_randSeed = seed > 0 ? static_cast<std::uint32_t>(seed) : 0u;
    }
    // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. A seed that is still 0
    // makes 12345 the first state, and the same nonzero seed always repeats the same sequence.
    g_randSeed = g_randSeed * 1103515245u + 12345u;
    // Masking the top bit keeps the value from 0 to 2147483647, so the remainder below is never
    // negative. Seed 1 gives 1103527590, and a range of 10 then returns 0. A range of 0 asks for
    // the unreduced value.
    const int v = static_cast<int>(g_randSeed & 0x7FFFFFFFu);
    return range == 0 ? v : v % range;
}

float Utils::random(float range) {
    // Worked out in double because a float cannot hold 31 bits. The fraction stays below 1, but
    // the final cast can round the highest draws up to the range itself.
    return static_cast<float>(static_cast<double>(random(2147483647)) * (1.0 / 2147483648.0) * range);
}

float Utils::random(float min, float max) { return random(max - min) + min; }

// ---------------------------------------------------------------------------------------------
// Random picks over the engine's generator

int Utils::randomIndex(int count) { return Random::range(0, count); }

int Utils::WeightedRandom(std::span<const int> weights) {
    // Summed in 64 bits so that an excessive total is detected instead of wrapping.
    long long total = 0;
    for (int w : weights) total += w;
    if (total > INT_MAX) {
        Debug::logError("Utils.WeightedRandom: the weights add up to more than a 32-bit total; index 0 stands in");
        return 0;
    }
    const int r = Random::range(0, static_cast<int>(total));
    long long before = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Each weight owns a half-open slice of the total. For weights 1 and 3, a draw of 0 picks
        // index 0 and draws 1 to 3 pick index 1. A weight of 0 has an empty slice and is never
        // picked this way.
        const long long after = before + weights[i];
        if (r >= before && r < after) return static_cast<int>(i);
        before = after;
    }
    return 0;
}

int Utils::PickRandomIndex(const std::vector<float>& frequenciesList) {
    float total = 0;
    for (float f : frequenciesList) total += f;
    const float r = Random::range(0.0f, total);
    float running = 0;
    for (std::size_t i = 0; i < frequenciesList.size(); ++i) {
        // Skipping is needed because the test below accepts equality: with frequencies 0 and 2, a
        // draw of exactly 0 would otherwise pick the first entry, which must never come up.
        if (frequenciesList[i] <= 0) continue;
        running += frequenciesList[i];
        if (running >= r) return static_cast<int>(i);
    }
    return 0;
}

float Utils::SmoothedRandomDeviation(float mean, float deviation, int smoothing) {
    // The deviation is a share of the mean, limited to 0..1: a mean of 10 and a deviation of 0.2
    // draw between 8 and 12. Averaging several draws keeps those limits but gathers the results
    // around the mean.
    const float d = std::clamp(deviation, 0.0f, 1.0f) * mean;
    if (smoothing < 2) return Random::range(mean - d, mean + d);
    float sum = 0;
    for (int i = 0; i < smoothing; ++i) sum += Random::range(mean - d, mean + d);
    return sum / static_cast<float>(smoothing);
}

// ---------------------------------------------------------------------------------------------
// Time and number texts

std::string Utils::timeInSecondsToMS(std::int64_t time) {
    // Whole hours are removed and not shown: 3725 s is 62 minutes less 60, giving "02:05".
    const std::int64_t minutes = time / 60 - (time / 3600) * 60;
    return Format::format("{0:00}:{1:00}", minutes, time % 60);
}

std::string Utils::timeInSecondsToHMS(std::int64_t time, bool skipZeroHour) {
    const std::int64_t minutes = time / 60 - (time / 3600) * 60;
    // Drops the hour part only when it would be zero: 125 s gives "02:05", while 3725 s gives
    // "1:02:05" either way.
    if (skipZeroHour && time > -3600 && time < 3600) return Format::format("{0:00}:{1:00}", minutes, time % 60);
    return Format::format("{0}:{1:00}:{2:00}", time / 3600, minutes, time % 60);
}

std::string Utils::timeInSecondsToDHMS(std::int64_t time, int NumberOfSignificants, bool HideZeroDays) {
    const std::int64_t days = time / DAY_IN_SECONDS;
    const std::int64_t rest = time - days * DAY_IN_SECONDS;
    const std::int64_t hours = rest / 3600;
    const std::int64_t minutes = rest / 60 - hours * 60;
    const std::int64_t seconds = rest % 60;
    // A full day or more shows the day part whatever the arguments say, since the shorter form
    // would lose it. Below a day, it takes at least four significants and HideZeroDays off to show
    // a leading zero day.
    if (time >= DAY_IN_SECONDS || (NumberOfSignificants >= 4 && !HideZeroDays))
        return Format::format("{0}:{1:00}:{2:00}:{3:00}", days, hours, minutes, seconds);
    return Format::format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

int Utils::secondsPartofHMS(std::int64_t time) { return static_cast<int>(time % 60); }

std::string Utils::formatTime(float timeSeconds, bool zeroesInFront) {
    const int minutes = truncToInt(timeSeconds / 60.0f);
    // Truncated, not rounded: 125.7 s gives "2:05", or "02:05" with zeroes in front.
    const int seconds = truncToInt(timeSeconds) % 60;
    std::string secondsText = seconds < 10 ? "0" + std::to_string(seconds) : std::to_string(seconds);
    std::string minutesText = zeroesInFront ? twoDigits(minutes) : std::to_string(minutes);
    return minutesText + ":" + secondsText;
}

std::string Utils::formatThousands(std::int64_t value) {
    if (value == 0) return "0";
    // A negative value gives an empty text, not a formatted number.
    if (value < 0) return {};
    const std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left form whole groups of three: 1234567 has six
        // left at index 1 and three at index 4, giving "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Other texts and numbers

std::string Utils::PruneLineEnds(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    return text.substr(0, end);
}

std::string Utils::ReplaceFirst(const std::string& text, const std::string& search, const std::string& replace) {
    // An empty search would match at position 0 and put the replacement in front of the text.
    if (search.empty()) return text;
    const auto pos = text.find(search);
    if (pos == std::string::npos) return text;
    return text.substr(0, pos) + replace + text.substr(pos + search.size());
}

namespace {

std::optional<int> parseInt32(std::string_view text) {
    std::string_view t = Strings::trimView(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, so "12a" is refused, as is a number beyond 32 bits.
    if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

} // namespace

std::int64_t Utils::VersionStringToLong(const std::string& version) {
    std::int64_t sum = 0;
    // Each part weighs a hundred times the next: "1.2.3" becomes 10203000000. The order holds only
    // while the later parts stay below 100, since "1.100" equals "2.0". From the seventh part on
    // the weight is 0.
    std::int64_t weight = 10000000000LL;
    for (const std::string& part : Strings::split(version, '.')) {
        // An empty part uses up no weight, so "1..2" equals "1.2"; a part that is not a number
        // adds nothing but still takes its place.
        if (part.empty()) continue;
        if (auto v = parseInt32(part)) {
            std::int64_t term = 0;
            // Parts of up to 32 bits times the weight of the first part do not fit 64 bits.
            if (__builtin_mul_overflow(static_cast<std::int64_t>(*v), weight, &term) ||
                __builtin_add_overflow(sum, term, &sum)) {
                Debug::logError("Utils.VersionStringToLong: \"" + version + "\" is too large to compare; 0 stands in");
                return 0;
            }
        }
        weight /= 100;
    }
    return sum;
}

std::vector<int> Utils::getArrayOfIntsFromString(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : Strings::split(text, ','))
        if (auto v = parseInt32(part)) out.push_back(*v);
    return out;
}

float Utils::roundFloat(float value, float precision) {
    if (!(precision > 0) || !std::isfinite(precision)) {
        Debug::logError("Utils.roundFloat: the precision " + Format::formatFloat(precision) +
                        " is not a positive number; the value stays as it is");
        return value;
    }
    const int k = Mathf::roundToInt(1.0f / precision);
    // A precision too coarse for one step per unit, such as 3, rounds to 0 steps, which would
    // divide by zero below.
    if (k == 0 || k == INT_MAX) {
        Debug::logError("Utils.roundFloat: the precision " + Format::formatFloat(precision) +
                        " gives no whole number of steps; the value stays as it is");
        return value;
    }
    // Rounds in whole steps: precision 0.25 gives k = 4, so 1.3 becomes 5.2, then 5, then 1.25.
    return static_cast<float>(Mathf::roundToInt(static_cast<float>(k) * value)) / static_cast<float>(k);
}

float Utils::ScaleValue(float x, float a, float b, float c, float d) {
    // An empty target range has one answer, even when a equals b. Otherwise a and b must differ.
    // Nothing is clamped: 15 on 0..10 mapped to 0..1 gives 1.5.
    if (c == d) return c;
    return (x - a) / (b - a) * (d - c) + c;
}

// Not clamped: a frame of 1/30 s gives about 1, and longer frames go above it.
float Utils::DeltaLerp() { return Time::deltaTime() + 0.96666664f; }
float Utils::UnscaledDeltaLerp() { return Time::unscaledDeltaTime() + 0.96666664f; }

Color Utils::ChangeAlpha(Color color, float a) {
    color.a = a;
    return color;
}

int Utils::Quantize(int value, int quantization) {
    if (quantization == 0) {
        Debug::logError("Utils.Quantize: a quantization of 0; the value stays as it is");
        return value;
    }
    const int step = quantization < 0 ? -quantization : quantization;
    const int remainder = value % step;
    // Kept in 64 bits because stepping up from a value near the 32-bit limit would overflow; the
    // final clamp brings it back.
    const long long base = static_cast<long long>(value) - remainder;
    const int magnitude = remainder < 0 ? -remainder : remainder;
    long long result = base;
    // Halves move away from zero. With a step of 5, 7 gives 5, 8 gives 10 and -8 gives -10; with a
    // step of 10, 5 gives 10.
    if (2LL * magnitude >= step) result += remainder < 0 ? -step : step;
    return static_cast<int>(std::clamp<long long>(result, INT_MIN, INT_MAX));
}

// ---------------------------------------------------------------------------------------------
// Geometry

bool Utils::Intersect(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not intersect.
    return a.xMax() > b.x && a.x < b.xMax() && a.y < b.yMax() && a.yMax() > b.y;
}

std::vector<Vector3> Utils::getCirclePoints(Vector3 center, float radius, int points) {
    if (points < 1) {
        Debug::logError("Utils.getCirclePoints: " + std::to_string(points) + " points make no circle");
        return {};
    }
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(points) + 1);
    // The loop includes the end, so the list has points + 1 entries and the last repeats the first
    // to close the outline. It starts at +z and moves towards +x in the horizontal plane.
    for (int i = 0; i <= points; ++i) {
        const double theta = 2.0 * 3.14159265358979323846 * static_cast<double>(i) / static_cast<double>(points);
        out.push_back(center + radius * Vector3(static_cast<float>(std::sin(theta)), 0,
                                                static_cast<float>(std::cos(theta))));
    }
    return out;
}

bool Utils::isWorldPointOnScreen(Vector3 point) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 p = camera->worldToScreenPoint(point);
    return p.x >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y >= 0 &&
           p.y <= static_cast<float>(Screen::height());
}

float Utils::distanceTo(const GameObject* object, Vector3 position) {
    // The object is used unchecked and must not be null.
    return (object->transform()->position() - position).magnitude();
}

GameObject* Utils::FindClosestObjectWithTag(Vector3 position, const std::string& tag) {
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (GameObject* o : GameObject::findGameObjectsWithTag(tag)) {
        const float d = distanceTo(o, position);
        // The first object is always taken, and on equal distances the earlier one stays. Without
        // any tagged object the result is null.
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Object trees

void Utils::setTag(GameObject* object, const std::string& tag) {
    if (object) setTagRecursive(object, tag);
}

void Utils::SetLayer(GameObject* object, int layer) {
    if (object) setLayerRecursive(object, layer);
}

// The search starts with the object itself, so its own canvas is returned if it has one and is not
// a root.
Canvas* Utils::findParentCanvas(GameObject* object) {
    // The root itself is never asked: a canvas at the root is the screen, not a parent.
    for (GameObject* o = object; o && o->parent(); o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

GameObject* Utils::findGameObjectRecursively(GameObject* parent, const std::string& name) {
    return findDescendant(parent, [&name](const GameObject& o) { return o.name() == name; });
}

GameObject* Utils::findGameObjectWithTagRecursively(GameObject* parent, const std::string& tag) {
    return findDescendant(parent, [&tag](const GameObject& o) { return o.tag() == tag; });
}

void Utils::RemoveChildren(GameObject* object) {
    if (object) object->transform()->destroyChildren();
}

void Utils::HideChildrenByName(GameObject* object, const std::string& name) {
    if (object) hideChildrenByName(object, name);
}

void Utils::Initialize(GameObject* object) {
    if (!object) return;
    for (const auto& c : object->components())
        if (auto* init = dynamic_cast<IInitializable*>(c.get()); init && !c->isDestroyRequested()) init->Init();
    // The children are copied first, because an Init may add or remove some.
    std::vector<GameObject*> children;
    for (const auto& c : object->children()) children.push_back(c.get());
    for (GameObject* child : children) {
        // Unlike the object itself, where each live component is initialised, a child gets only
        // its first one. Grandchildren are not reached; a child's Init must pass the call on if
        // they need it.
        for (const auto& c : child->components()) {
            if (auto* init = dynamic_cast<IInitializable*>(c.get()); init && !c->isDestroyRequested()) {
                init->Init();
                break;
            }
        }
    }
}

void Utils::SetUIMaterial(GameObject* object, const std::shared_ptr<Material>& material) {
    SetUIMaterial(object, material, material);
}

void Utils::SetUIMaterial(GameObject* object, const std::shared_ptr<Material>& material,
                          const std::shared_ptr<Material>& textMaterial) {
    if (!object) return;
    for (Graphic* g : object->getComponentsInChildren<Graphic>(true)) {
        // Graphics that are neither texts nor images keep the material they have.
        if (dynamic_cast<Text*>(g)) g->setMaterial(textMaterial);
        else if (dynamic_cast<Image*>(g) || dynamic_cast<RawImage*>(g)) g->setMaterial(material);
    }
}

AudioSource* Utils::add2DAudioSource(GameObject* object, AudioMixerGroup* group, AudioClip* clip, bool looped) {
    if (!object) return nullptr;
    auto* source = object->addComponent<AudioSource>();
    if (!source) return nullptr;
    source->setOutputAudioMixerGroup(group);
    // A blend of 0 makes the sound fully 2D, so its position does not affect the volume.
    source->setSpatialBlend(0);
    source->playOnAwake = false;
    source->loop = looped;
    source->setClip(clip);
    return source;
}

// The reference is taken by value so that it lives in the coroutine, and is looked up again after
// the wait because the object may be gone by then.
Coroutine Utils::SetActiveAfterDelay(Ref<GameObject> object, float delay, bool value) {
    co_await waitForSeconds(delay);
    if (GameObject* o = object.get()) o->setActive(value);
}

void Utils::FixTapSwipeProblem() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    const float dpi = Screen::dpi();
    // Written as a negation so that NaN is caught as well as 0; either would spoil the division
    // below.
    if (!(dpi > 0)) {
        Debug::logWarning("Utils.FixTapSwipeProblem: the screen reports no dpi; the drag threshold becomes 5 pixels");
        events->pixelDragThreshold = 5;
        return;
    }
    const float inches = static_cast<float>(Screen::width()) / dpi;
    // Five pixels of drag per inch of screen width, with a minimum of 5: 1200 pixels at 400 dpi
    // are 3 inches and give 15.
    events->pixelDragThreshold = std::max(5, Mathf::roundToInt(std::max(1.0f, inches * 5.0f)));
}

// ---------------------------------------------------------------------------------------------
// Native dialog

bool Utils::isNativePopupShowing() { return g_nativePopupIsShowing; }

namespace {

// The first press or dismissal closes the dialog; anything after it finds the flag clear.
void nativeAnswer(const std::string& logLine, const std::function<void()>& action) {
    if (!g_nativePopupIsShowing) return;
    // Cleared before the action runs, so the action may open another native dialog.
    g_nativePopupIsShowing = false;
    HM_LOG(logLine);
    if (action) action();
}

void showNative(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                std::vector<std::function<void()>> actions, std::function<void()> dismissAction) {
    // A request made while a dialog is open is dropped, and none of its actions will run.
    if (g_nativePopupIsShowing) return;
    // Set before the dialog is shown, so that an answer arriving during the call is not discarded.
    g_nativePopupIsShowing = true;
    // The lists are captured by copy because the answer can come after this function has returned.
    // Both must have the same length, since only the button list is checked against the index.
    auto onButton = [buttons, actions](int index) {
        // A negative index turns into a huge unsigned one and fails the check below.
        const auto i = static_cast<std::size_t>(index);
        if (i >= buttons.size()) return;
        nativeAnswer("Native popup " + buttons[i] + " clicked", actions[i]);
    };
    auto onDismiss = [dismissAction] { nativeAnswer("Native popup dismissed", dismissAction); };
    if (!platform::NativeDialog::show(title, message, buttons, onButton, onDismiss)) {
        // The platform refused it: nothing is on screen, so nothing may wait for an answer.
        g_nativePopupIsShowing = false;
    }
}

} // namespace

void Utils::showNativePopup(const std::string& title, const std::string& message, const std::string& singleButtonText,
                            std::function<void()> singleButtonAction, std::function<void()> dismissAction) {
    showNative(title, message, {singleButtonText}, {std::move(singleButtonAction)}, std::move(dismissAction));
}

void Utils::showNativePopup(const std::string& title, const std::string& message, const std::string& firstButtonText,
                            const std::string& secondButtonText, std::function<void()> firstButtonAction,
                            std::function<void()> secondButtonAction, std::function<void()> dismissAction) {
    showNative(title, message, {firstButtonText, secondButtonText},
               {std::move(firstButtonAction), std::move(secondButtonAction)}, std::move(dismissAction));
}

// ---------------------------------------------------------------------------------------------
// Platform and store

int Utils::GetSDKLevel() {
    if (g_sdkLevelOverride >= 0) return g_sdkLevelOverride;
    // Only an Android device has an API level; the desktop and headless builds have no bridge to
    // Android classes and report 0 (no level).
    return 0;
}

void Utils::SetSDKLevelOverride(int level) { g_sdkLevelOverride = level; }

bool Utils::isSwrveInitializedAndDownloadedResources() {
    auto* sdk = platform::AnalyticsSDK::instance();
    // An SDK without resources counts as not ready, even though its instance exists.
    return sdk && sdk->resourceCount() > 0;
}

void Utils::ForceQuit() {
    if (PushNotificationsManager* notifications = PushNotificationsManager::Instance())
        notifications->OnApplicationQuit();
    // The session end must be sent before the service is destroyed, and both must happen before
    // the application quits.
    SWRVE::SendEvent("general.sessionEnd");
    SWRVE::Destroy();
    Application::quit();
}

void Utils::repeatAutoRestore() {
    namespace fs = std::filesystem;
    const fs::path cache = fs::path(Application::persistentDataPath() + kPurchaseCacheFolder);
    // With an error code the file calls report failure through it instead of throwing.
    std::error_code ec;
    if (fs::is_directory(cache, ec)) {
        // Receipts may still lie in the folders: the whole cache goes, or the store would restore
        // from the stale one.
        fs::remove_all(cache, ec);
        if (ec) {
            Debug::logError("Utils.repeatAutoRestore: the purchase cache " + cache.string() +
                            " could not be removed (" + ec.message() + "); the store is not restarted");
            return;
        }
    }
    // Reached also when there was no cache to remove. A shop that is not initialised yet is left
    // to its own start.
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->IsInitialized()) shop->ForceShopInitialize();
}

} // namespace hm::game
