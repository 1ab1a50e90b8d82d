/*
 * Measures memory growth and draws the figures over the game. Two coroutines started together
 * share totalLeaked: one adds to it after each forced collection, the other samples it at both
 * ends of a window to get a rate. update refreshes the current allocation separately, and onGUI
 * only formats what these have stored.
 */
#include "game/devtools/MemoryChecker.h"

#include <cstdio>

#include "engine/app/Files.h"
#include "engine/app/Profiler.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gui/GUI.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace hm::game {

namespace {

std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

MemoryChecker* MemoryChecker::Spawn() { return GameObject::create(kObjectName)->addComponent<MemoryChecker>(); }

void MemoryChecker::start() {
    startCoroutine(collectRoutine());
    startCoroutine(leakRateRoutine());
    dontDestroyOnLoad(gameObject());
}

void MemoryChecker::update() { memory = Profiler::totalAllocatedMemory(); }

// The first pass has no earlier level and only sets the baseline. Levels of 1000, 1200 and 1100
// bytes then add 200 and -100, giving a total of 100 after 2 checks. The total is therefore the
// latest level minus the first, and it can fall below zero.
Coroutine MemoryChecker::collectRoutine() {
    while (true) {
        co_await waitForSecondsRealtime(1.0f);
        (void)Resources::collectGarbage();
        const std::int64_t after = Profiler::totalAllocatedMemory();
        if (fPrevLevelAfter > 0) {
            measured = true;
            totalLeaked += after - fPrevLevelAfter;
            ++leakChecks;
        }
        fPrevLevelAfter = after;
    }
}

// Growth of 20480 bytes within one window gives 2048 bytes per second, shown as "2.00 kB/s". The
// rate stays at 0 until the first window ends.
Coroutine MemoryChecker::leakRateRoutine() {
    while (true) {
        const std::int64_t before = totalLeaked;
        co_await waitForSecondsRealtime(10.0f);
        leakPerS = static_cast<double>(totalLeaked - before) / 10.0;
    }
}

Coroutine MemoryChecker::MemoryLogging() {
    (void)Files::writeText(kLogFile, "");
    while (true) {
        co_await waitForSecondsRealtime(1.0f);
        const double megabytes = static_cast<double>(Profiler::totalAllocatedMemory()) / 1024.0 / 1024.0;
        (void)Files::appendText(kLogFile, twoDecimals(megabytes) + "\r\n");
    }
}

MemoryChecker::Line MemoryChecker::leakLine() const {
    // Zero and negative rates both count as no leak. Yellow shows until the second collection has
    // given a first difference, then green.
    if (leakPerS <= 0.0) {
        if (measured) return {"LEAKS: Not detected - O.K ", Color::green()};
        return {"LEAKS: Not detected - O.K Checking / In Progress ...", Color::yellow()};
    }
    return {"LEAKS: " + twoDecimals(leakPerS / 1024.0) + " kB/s", Color::red()};
}

std::string MemoryChecker::allocatedLine() const {
    return "Allocated: " + twoDecimals(static_cast<double>(memory) / 1024.0) + " kB";
}

std::string MemoryChecker::totalLine() const {
    return "TOTAL LEAKAGE: " + twoDecimals(static_cast<double>(totalLeaked) / 1024.0) + " kB";
}

std::string MemoryChecker::checkedLine() const { return "Checked: " + std::to_string(leakChecks) + " times"; }

void MemoryChecker::DrawString(float x, float y, const std::string& text) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const Color current = GUI::color();
    // The outline is two black copies shifted along one diagonal. The caller's colour is put back
    // before the last copy, which must come on top.
    GUI::setColor(Color::black());
    GUI::label(Rect(x + 1, y + 1, w, h), text);
    GUI::label(Rect(x - 1, y - 1, w, h), text);
    GUI::setColor(current);
    GUI::label(Rect(x, y, w, h), text);
}

void MemoryChecker::onGUI() {
    const Matrix4x4 before = GUI::matrix();
    const Color colourBefore = GUI::color();
    GUI::setColor(Color(0, 0, 0, 0.4f));
    // The veil is drawn before the scale is set, because its rectangle is already in full screen
    // pixels.
    GUI::drawTexture(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                     Texture2D::whiteTexture());
    // Text positions below are doubled by this matrix: y = 20 lands at pixel 40.
    GUI::setMatrix(Matrix4x4::scale(Vector3(2, 2, 1)));
    GUI::setColor(Color::white());
    DrawString(3, 3, "===== MEMORY CHECK ====");
    DrawString(3, 20, allocatedLine());
    const Line leaks = leakLine();
    GUI::setColor(leaks.color);
    DrawString(3, 40, leaks.text);
    GUI::setColor(Color::white());
    DrawString(3, 60, totalLine());
    DrawString(3, 80, checkedLine());
    // The matrix and colour are global GUI state, so they are restored for whatever draws next.
    GUI::setMatrix(before);
    GUI::setColor(colourBefore);
}

} // namespace hm::game
