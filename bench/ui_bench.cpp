/*
 * Times the per-frame cost of UI and tween work, with each benchmark running against its own
 * engine built from the same options. Each one creates its objects first, runs one full engine
 * step outside the timed loop, and then measures a chosen part: the UI pass alone, the tween
 * manager alone, or a whole engine step. The two UI cases share one generated screen, so the
 * difference between their results comes from the text changes. Objects are gathered as raw
 * pointers before timing starts, which keeps lookups out of the measurement. Values reported as
 * counters are read after the loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenPackage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/mission/LevelController.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/presentation/HealthBarElement.h"

namespace {

// Changes only fixedFrameTime and leaves the other options at their defaults, so a change here
// affects every benchmark below.
hm::Engine::Options headless() {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  return o;
}

// A shop-like screen of 500 graphics: a top bar of labelled buttons, a grid of item cards (image,
// icon, price label) and a vertical list of rows.
void buildScreen() {
  hm::Screen::setSize(1280, 720);
  hm::GameObject* root = hm::GameObject::create("Canvas");
  root->addComponent<hm::Canvas>();
  root->addComponent<hm::GraphicRaycaster>();
  auto* bar = hm::RectTransform::create("TopBar", root->transform());
  bar->setAnchors({0, 1}, {1, 1});
  bar->setPivot({0.5f, 1});
  bar->setSizeDelta({0, 80});
  bar->gameObject()->addComponent<hm::HorizontalLayoutGroup>()->spacing = 8;
  // Counts Image and Text components only; a Button adds nothing. The tabs give 10 x 2 = 20, the
  // cards then add 3 each until the count reaches 400 or more (127 cards, 401), and the rows add 2
  // each until 500 or more (50 rows, 501).
  int graphics = 0;
  for (int i = 0; i < 10; ++i) {
    auto* b = hm::RectTransform::create("Tab", bar);
    b->gameObject()->addComponent<hm::Image>();
    b->gameObject()->addComponent<hm::Button>();
    auto* label = hm::RectTransform::create("Label", b);
    label->setAnchors({0, 0}, {1, 1});
    label->setSizeDelta({0, 0});
    label->gameObject()->addComponent<hm::Text>()->setText("Tab " + std::to_string(i));
    graphics += 2;
  }
  auto* grid = hm::RectTransform::create("Grid", root->transform());
  grid->setSizeDelta({900, 500});
  auto* g = grid->gameObject()->addComponent<hm::GridLayoutGroup>();
  g->cellSize = {80, 80};
  g->spacing = {6, 6};
  for (int i = 0; graphics < 400; ++i) {
    auto* card = hm::RectTransform::create("Card", grid);
    card->gameObject()->addComponent<hm::Image>();
    auto* icon = hm::RectTransform::create("Icon", card);
    icon->setSizeDelta({40, 40});
    icon->gameObject()->addComponent<hm::Image>()->setColor(hm::Color(1, 0.8f, 0.2f, 1));
    auto* price = hm::RectTransform::create("Price", card);
    // The anchors span the bottom 30 percent of the card and the zero size delta adds nothing, so
    // an 80-unit card gets a price strip 80 wide and 24 high.
    price->setAnchors({0, 0}, {1, 0.3f});
    price->setSizeDelta({0, 0});
    price->gameObject()->addComponent<hm::Text>()->setText(std::to_string(100 + i) + " <color=#FFD700>gems</color>");
    graphics += 3;
  }
  auto* list = hm::RectTransform::create("List", root->transform());
  list->setAnchors({1, 0}, {1, 1});
  list->setPivot({1, 0.5f});
  // The list is anchored along the right edge: 300 wide, and 100 shorter than the canvas because
  // the size delta is added to the stretched height.
  list->setSizeDelta({300, -100});
  list->gameObject()->addComponent<hm::VerticalLayoutGroup>()->spacing = 2;
  while (graphics < 500) {
    auto* row = hm::RectTransform::create("Row", list);
    row->gameObject()->addComponent<hm::Image>();
    auto* label = hm::RectTransform::create("Name", row);
    label->setAnchors({0, 0}, {1, 1});
    label->setSizeDelta({-10, 0});
    label->gameObject()->addComponent<hm::Text>()->setText("Player name");
    graphics += 2;
  }
}

// The frame's UI pass over a 500-graphic screen that does not change: fit, layout, draw list.
void BM_UiPass500Elements(benchmark::State& state) {
  hm::Engine engine(headless());
  buildScreen();
  // Runs one frame before timing, so the first build of the screen is not counted and the loop
  // sees an unchanged one.
  engine.step();
  auto& ui = hm::UiSystem::get();
  for (auto _ : state) {
    ui.update();
    // Uses the result, so the compiler cannot drop the pass as work that nobody reads.
    benchmark::DoNotOptimize(ui.drawList().vertices.data());
  }
  state.counters["elements"] = static_cast<double>(ui.drawList().elements.size());
}
BENCHMARK(BM_UiPass500Elements)->Unit(benchmark::kMicrosecond);

// The same with every label's text changing each frame (a counter-heavy HUD): text layout and
// meshes are rebuilt.
void BM_UiPass500ElementsChangingText(benchmark::State& state) {
  hm::Engine engine(headless());
  buildScreen();
  engine.step();
  // Collected once, outside the loop, so the search costs nothing in the result. buildScreen makes
  // 187 labels: 10 tabs, 127 prices and 50 names.
  std::vector<hm::Text*> texts = hm::findObjectsOfType<hm::Text>();
  auto& ui = hm::UiSystem::get();
  int n = 0;
  for (auto _ : state) {
    ++n;
    // The setText calls are inside the timed loop, so their cost is part of the figure. The
    // counter rises first, so each iteration writes a string that differs from the last one.
    for (auto* t : texts) t->setText(std::to_string(n));
    ui.update();
    benchmark::DoNotOptimize(ui.drawList().vertices.data());
  }
}
BENCHMARK(BM_UiPass500ElementsChangingText)->Unit(benchmark::kMicrosecond);

// 1,000 running tweens stepped once (aim: below 0.3 ms): moves, fades and a few sequences.
void BM_Step1000Tweens(benchmark::State& state) {
  using namespace hm::tween;
  hm::Engine engine(headless());
  std::vector<hm::GameObject*> objects;
  // 500 moves, 400 value tweens and 50 sequences of two tweens each add up to the 1,000. The first
  // 50 objects carry both a move and a sequence.
  for (int i = 0; i < 500; ++i) objects.push_back(hm::GameObject::create("Tweened"));
  std::vector<float> values(400);
  for (int i = 0; i < 500; ++i)
    DOMove(objects[static_cast<size_t>(i)]->transform(), hm::Vector3(10, 0, 0), 1000.0f)->SetLoops(-1, LoopType::Yoyo);
  // Each lambda copies its index but refers to the vector, so values must keep its 400 entries for
  // as long as the tweens are stepped. With a step of 0.016, a duration of 1000 takes 62,500 steps
  // to run through.
  for (size_t i = 0; i < values.size(); ++i)
    Tweens::to([&values, i] { return values[i]; }, [&values, i](const float& v) { values[i] = v; }, 1.0f, 1000.0f)
        ->SetEase(Ease::OutBack);
  for (int i = 0; i < 50; ++i) {
    auto s = Tweens::sequence();
    s->Append(DOScale(objects[static_cast<size_t>(i)]->transform(), 2.0f, 500.0f))
        ->Join(DOLocalMoveY(objects[static_cast<size_t>(i)]->transform(), 3.0f, 500.0f))
        ->SetLoops(-1, LoopType::Restart);
  }
  engine.step();
  auto& manager = TweenManager::get();
  // Calls the manager directly instead of engine.step(), so no UI pass or object update is mixed
  // into the time.
  for (auto _ : state) manager.stepAll(0.016f, 0.016f);
  state.counters["tweens"] = static_cast<double>(manager.activeCount() + 50);
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

// A mission frame's heads-up work: 150 enemies walking with their health bars following them on
// screen (ten of them hit every frame, so fill, trail and number animate), 20 damage numbers
// floating up and coming back, a list of objective rows and the counters. One step of the whole
// frame (updates, late updates, tweens, the UI pass; the null renderer draws nothing). Aim: below
// 0.5 ms per frame.
void BM_MissionHud150HealthBars20FloatingTexts(benchmark::State& state) {
  hm::Engine engine(headless());
  hm::Screen::setSize(1280, 720);
  // Comes before the pooled text template is loaded further down.
  hm::content::registerTemplates();
  hm::GameObject* cameraGo = hm::GameObject::create("GameCamera");
  cameraGo->setTag("MainCamera");
  cameraGo->addComponent<hm::Camera>();
  cameraGo->transform()->setPosition({-10, 14, -10});
  cameraGo->transform()->lookAt({0, 0, 0});
  // The coordinator only answers the bars' screen conversions here.
  hm::GameObject* levelGo = hm::GameObject::create("LevelController");
  // Switched off before the component is added, so the controller never sits on an active object
  // here.
  levelGo->setActive(false);
  auto* level = levelGo->addComponent<hm::game::LevelController>();
  hm::GameObject* uiCameraGo = hm::GameObject::create("UICamera");
  level->uiCamera = uiCameraGo->addComponent<hm::Camera>();

  hm::Transform* canvas = hm::content::ui::canvas("GameCanvas", 0);
  hm::Transform* worldBars = hm::content::ui::stretch("WorldBars", canvas);
  std::vector<hm::GameObject*> enemies;
  std::vector<hm::game::HealthBar*> bars;
  for (int i = 0; i < 150; ++i) {
    hm::GameObject* enemy = hm::GameObject::create("Enemy");
    // Lays the enemies out in 10 rows of 15, 2 units apart: x runs from -14 to 14 and z from -10
    // to 8. The division i / 15 must stay an integer one, done before the cast, or the rows would
    // slant.
    enemy->transform()->setPosition({static_cast<float>(i % 15) * 2.0f - 14, 0, static_cast<float>(i / 15) * 2.0f - 10});
    hm::game::HealthBarElement* element = hm::content::game_scene::worldHealthBar(
        worldBars, "HealthBarElement", hm::Vector2(110, 16), hm::Color(0.9f, 0.25f, 0.2f, 1), enemy);
    enemies.push_back(enemy);
    bars.push_back(element->healthBar.get());
  }
  hm::Transform* hud = hm::content::ui::stretch("Hud", canvas);
  for (int i = 0; i < 8; ++i) {
    hm::RectTransform* row = hm::content::ui::place("Row", hud, {0, 1}, {181, -40.0f - 50.0f * static_cast<float>(i)}, {330, 46});
    hm::content::ui::panel(row, hm::Color(0.07f, 0.08f, 0.1f, 0.88f));
    hm::content::ui::label(hm::content::ui::place("Label", row, {0, 0.5f}, {180, 0}, {276, 40}), "Capture the area", 21,
                           hm::TextAnchor::MiddleLeft, false);
  }
  std::vector<hm::game::FloatingTextDisplayer*> texts;
  hm::GameObject* textTemplate = hm::Resources::load<hm::GameObject>("Pooled/FloatingTextDisplayer");
  // With a null template the loop adds nothing; the benchmark still runs, and its texts counter
  // reads 0.
  for (int i = 0; i < 20 && textTemplate; ++i)
    texts.push_back(hm::instantiate(textTemplate)->getComponent<hm::game::FloatingTextDisplayer>());
  engine.step();
  for (hm::game::HealthBar* bar : bars) {
    // The maximum goes in before the current value, so the 100 is set against the right limit.
    bar->SetMaxHealth(100);
    bar->SetActualHealth(100);
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      hm::Transform* t = enemies[i]->transform();
      t->setPosition(t->position() + hm::Vector3(0.02f, 0, (i % 2 == 0) ? 0.01f : -0.01f));
    }
    for (int k = 0; k < 10; ++k) {
      // Moves the group of ten along each frame: frame 1 touches bars 10 to 19, frame 14 bars 140
      // to 149, and frame 15 wraps to 0 to 9. A given bar is therefore touched once in 15 frames.
      hm::game::HealthBar* bar = bars[static_cast<std::size_t>((frame * 10 + k) % 150)];
      // Refilled before the change is applied, so a nearly empty bar starts again from 100 and
      // keeps animating however long the run is.
      if (bar->actualHealth < 5) bar->SetActualHealth(100);
      bar->ChangeHealth(1.5f);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      hm::game::FloatingTextDisplayer* text = texts[i];
      // Only a text that has stopped floating or was switched off is started again, which keeps
      // all of them in use without restarting one in mid-flight.
      if (text->gameObject()->activeSelf() && text->isFloating()) continue;
      text->gameObject()->setActive(true);
      // The index i * 7 spreads the texts over the crowd and stays in range: the last one, 19,
      // uses enemy 133 of 150. The number runs from 10 to 99, so the label always has two digits.
      text->ShowText(enemies[i * 7]->transform()->position() + hm::Vector3(0, 2, 0), std::to_string(10 + frame % 90),
                     hm::Color(1, 0.9f, 0.3f, 1), true);
      text->StartFloating();
    }
    engine.step();
  }
  state.counters["bars"] = static_cast<double>(bars.size());
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_MissionHud150HealthBars20FloatingTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
