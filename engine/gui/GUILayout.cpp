/*
 * Places controls by Dear ImGui's own cursor flow instead of explicit rects. Items run through
 * item(), which announces them with beforeLayoutItem(), pushes ID, tint and font, and pops them
 * after the widget. Areas, groups and scroll views each push a scope on the GuiSystem that is
 * shared with GUI, and endScope() lets an end through just when its own kind is innermost. Sizes
 * come from the options, scaled by the GUI matrix.
 */
#include "engine/gui/GUILayout.h"

#include <cfloat>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/gui/DearImGui.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/text/Utf8.h"

namespace hm {

namespace {

// When this gives null, a begin pushes no scope and opens nothing in ImGui, and controls return
// their input or false.
GuiSystem* calls() {
  GuiSystem* g = GuiSystem::current();
  return g && g->beginCalls() ? g : nullptr;
}

// Values follow ImGui's convention: 0 leaves the size to the widget, a positive number is in
// pixels, and a negative one is measured back from the far edge.
struct Sizes {
  float width = 0;
  float height = 0;
};

// One factor, the matrix's y scale that fontScale() also uses, applies to both width and height:
// at scale 2, width(50) gives 100.
Sizes sizesOf(GUILayout::Options options) {
  Sizes s;
  const float k = GUI::matrix().multiplyVector(Vector3(0, 1, 0)).magnitude();
  for (const auto& o : options) {
    if (o.type == GUILayoutOption::Type::Width) s.width = o.value * k;
    if (o.type == GUILayoutOption::Type::Height) s.height = o.value * k;
    // -FLT_MIN asks ImGui for all the remaining width. A nonzero explicit width wins in either
    // order: given first it fails the zero test, given later it overwrites this value.
    if (o.type == GUILayoutOption::Type::ExpandWidth && o.value > 0 && s.width == 0) s.width = -FLT_MIN;
  }
  return s;
}

// Runs one item with the GUI state (tint, enabled, style font) applied around it.
template <class F>
auto item(GuiSystem& g, const GUIStyle& style, F&& f) {
  // Has to run before the widget is submitted, while the position of the next item can still be
  // changed.
  g.beforeLayoutItem();
  ImGui::PushID(g.nextId());
  if (!g.enabled) ImGui::BeginDisabled();
  const Color text = style.normal.textColor * g.color;
  // No style alpha is pushed here, so the text color carries the tint's alpha itself, and the
  // disabled look is left to BeginDisabled.
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(text.r, text.g, text.b, text.a));
  const bool bold = (style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic) && g.boldFont();
  if (bold) ImGui::PushFont(g.boldFont());
  ImGui::SetWindowFontScale(GUI::fontScale(style));
  // The value is stored while the state is popped in reverse order, so callbacks with nothing to
  // report return a dummy 0.
  auto result = f();
  ImGui::SetWindowFontScale(1.0f);
  if (bold) ImGui::PopFont();
  ImGui::PopStyleColor();
  if (!g.enabled) ImGui::EndDisabled();
  ImGui::PopID();
  return result;
}

// Returns true after popping a matching scope, which is the caller's cue to close the ImGui side.
// On a mismatch nothing is popped: after beginArea and beginHorizontal, an early endArea is logged
// and ignored, and the group stays open. Calling EndChild or EndGroup regardless would unbalance
// ImGui's own stack.
bool endScope(GuiSystem::ScopeKind kind, const char* what) {
  GuiSystem* g = GuiSystem::find();
  if (!g || !g->inFrame() || g->scopes().empty() || g->scopes().back().kind != kind) {
    Debug::logWarning(std::string("GUILayout.") + what + " without its Begin; ignored");
    return false;
  }
  g->scopes().pop_back();
  return true;
}

}  // namespace

void GUILayout::beginArea(const Rect& rect) {
  GuiSystem* g = calls();
  if (!g) return;
  const Rect r = GUI::toScreen(rect);
  ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
  // Child windows are named by call order: an ID pushed here would be popped inside the child.
  const std::string name = "##area" + std::to_string(g->nextId());
  // Without padding the first item sits exactly in the area's corner.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  // The return value can be ignored because ImGui requires EndChild even when the child is clipped
  // or collapsed.
  ImGui::BeginChild(name.c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  g->scopes().push_back({GuiSystem::ScopeKind::Area, true, Vector2(r.x, r.y), Vector2(r.width, r.height)});
}

void GUILayout::endArea() {
  if (endScope(GuiSystem::ScopeKind::Area, "endArea")) ImGui::EndChild();
}

void GUILayout::beginHorizontal(Options) {
  GuiSystem* g = calls();
  if (!g) return;
  // Called before the new scope is pushed, so the group is placed as one item of the scope around
  // it.
  g->beforeLayoutItem();
  ImGui::BeginGroup();
  g->scopes().push_back({GuiSystem::ScopeKind::Horizontal, true, {}, {}});
}

void GUILayout::endHorizontal() {
  // Once closed, the group counts as a single item to ImGui, with the bounds of everything inside
  // it.
  if (endScope(GuiSystem::ScopeKind::Horizontal, "endHorizontal")) ImGui::EndGroup();
}

void GUILayout::beginVertical(Options) {
  GuiSystem* g = calls();
  if (!g) return;
  g->beforeLayoutItem();
  ImGui::BeginGroup();
  g->scopes().push_back({GuiSystem::ScopeKind::Vertical, true, {}, {}});
}

void GUILayout::endVertical() {
  if (endScope(GuiSystem::ScopeKind::Vertical, "endVertical")) ImGui::EndGroup();
}

Vector2 GUILayout::beginScrollView(Vector2 scrollPosition, Options options) {
  GuiSystem* g = calls();
  if (!g) return scrollPosition;
  g->beforeLayoutItem();
  const Sizes s = sizesOf(options);
  const unsigned id = static_cast<unsigned>(g->nextId());
  const std::string name = "##layoutscroll" + std::to_string(id);
  // A size of 0 makes the child fill the space left in its parent on that axis.
  ImGui::BeginChild(name.c_str(), ImVec2(s.width, s.height), false, ImGuiWindowFlags_HorizontalScrollbar);
  auto& returned = g->returnedScroll();
  auto it = returned.find(id);
  // Scrolls by code only if the caller's position differs from the one returned last time, or on
  // first use. If the user wheels to 40 and the caller passes 40 back, ImGui's scrolling is left
  // alone; passing 0 instead jumps to the top.
  if (it == returned.end() || !(it->second == scrollPosition)) {
    ImGui::SetScrollX(scrollPosition.x);
    ImGui::SetScrollY(scrollPosition.y);
  }
  const Vector2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
  returned[id] = now;
  // No origin or size is stored: the items inside advance the cursor, and ImGui measures the
  // content from that.
  g->scopes().push_back({GuiSystem::ScopeKind::LayoutScrollView, true, {}, {}});
  return now;
}

void GUILayout::endScrollView() {
  if (endScope(GuiSystem::ScopeKind::LayoutScrollView, "endScrollView")) ImGui::EndChild();
}

void GUILayout::label(const std::string& text, Options options) { label(text, GUI::skin().label, options); }

void GUILayout::label(const std::string& text, const GUIStyle& style, Options options) {
  GuiSystem* g = calls();
  if (!g) return;
  const Sizes s = sizesOf(options);
  item(*g, style, [&] {
    if (style.wordWrap) {
      // The wrap position is local to the window, so the width is added to the cursor: at x 10
      // with width 120, lines break at 130. A value of 0 wraps at the window's edge, which also
      // serves expandWidth, as its width is negative.
      ImGui::PushTextWrapPos(s.width > 0 ? ImGui::GetCursorPosX() + s.width : 0.0f);
      ImGui::TextUnformatted(text.c_str());
      ImGui::PopTextWrapPos();
    } else {
      ImGui::TextUnformatted(text.c_str());
    }
    return 0;
  });
}

bool GUILayout::button(const std::string& text, Options options) { return button(text, GUI::skin().button, options); }

bool GUILayout::button(const std::string& text, const GUIStyle& style, Options options) {
  GuiSystem* g = calls();
  if (!g) return false;
  const Sizes s = sizesOf(options);
  return item(*g, style, [&] { return ImGui::Button(text.c_str(), ImVec2(s.width, s.height)); });
}

std::string GUILayout::textField(const std::string& text, Options options) { return textField(text, 0, options); }

std::string GUILayout::textField(const std::string& text, int maxLength, Options options) {
  GuiSystem* g = calls();
  if (!g) return text;
  const Sizes s = sizesOf(options);
  return item(*g, GUI::skin().textField, [&] {
    // Tests for nonzero, not positive, so that the negative expandWidth value gets through.
    if (s.width != 0) ImGui::SetNextItemWidth(s.width);
    std::string buf = text;
    ImGui::InputText("##text", &buf);
    // Applies to the text passed in as well, so an overlong value comes back shortened even if
    // nobody typed. The cut is made on code points, which keeps multi-byte characters whole.
    if (maxLength > 0 && static_cast<int>(Utf8::length(buf)) > maxLength) {
      std::u32string cps = Utf8::decode(buf);
      cps.resize(static_cast<size_t>(maxLength));
      buf = Utf8::encode(cps);
    }
    return buf;
  });
}

bool GUILayout::toggle(bool value, const std::string& text, Options) {
  GuiSystem* g = calls();
  if (!g) return value;
  return item(*g, GUI::skin().toggle, [&] {
    bool v = value;
    ImGui::Checkbox(text.c_str(), &v);
    return v;
  });
}

void GUILayout::box(const std::string& text, Options options) {
  GuiSystem* g = calls();
  if (!g) return;
  const Sizes s = sizesOf(options);
  item(*g, GUI::skin().box, [&] {
    const ImVec2 ts = ImGui::CalcTextSize(text.c_str());
    // Without options the box fits its text plus a margin of 4 pixels at the sides and 3 above and
    // below: a 50 by 14 text gives 58 by 20.
    const ImVec2 size(s.width > 0 ? s.width : ts.x + 8, s.height > 0 ? s.height : ts.y + 6);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(p, ImVec2(p.x + size.x, p.y + size.y), ImGui::GetColorU32(ImGuiCol_FrameBg), 3.0f);
    dl->AddText(ImVec2(p.x + 4, p.y + 3), ImGui::GetColorU32(ImGuiCol_Text), text.c_str());
    // Draw-list shapes do not move the layout cursor; this reserves their space so the next item
    // does not land on top.
    ImGui::Dummy(size);
    return 0;
  });
}

void GUILayout::space(float pixels) {
  GuiSystem* g = calls();
  if (!g) return;
  const bool horizontal = !g->scopes().empty() && g->scopes().back().kind == GuiSystem::ScopeKind::Horizontal;
  g->beforeLayoutItem();
  // The gap runs along the innermost scope's direction, sideways directly inside a horizontal
  // group and downwards otherwise. Negative amounts count as 0.
  ImGui::Dummy(horizontal ? ImVec2(std::max(0.0f, pixels), 0) : ImVec2(0, std::max(0.0f, pixels)));
}

void GUILayout::flexibleSpace() {
  // Items here keep their own sizes; there is no spare space to hand out.
}

}  // namespace hm
