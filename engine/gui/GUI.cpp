/*
 * Draws controls at explicit rects by turning each call into a Dear ImGui widget or draw-list
 * shape. Tint, matrix, skin and enabled flag live in the current GuiSystem, so a setter affects
 * the calls that follow it, and without a system the getters return neutral defaults. A control
 * first obtains the system through calls(), then maps its rect with toScreen(); interactive ones
 * run inside withStyle(), which pushes the state and pops it again. Scroll views span two calls:
 * the begin pushes a scope, and the end must find that scope on top.
 */
#include "engine/gui/GUI.h"

#include <cfloat>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/gui/DearImGui.h"
#include "engine/gui/GuiSystem.h"
#include "engine/math/Mathf.h"
#include "engine/text/Utf8.h"

namespace hm {

namespace {

// A null result covers both no current system and one whose beginCalls() refuses. Controls then
// hand their input back unchanged (a button returns false), and a begin pushes no scope.
GuiSystem* calls() {
  GuiSystem* g = GuiSystem::current();
  return g && g->beginCalls() ? g : nullptr;
}

ImU32 toU32(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(Mathf::clamp01(c.r), Mathf::clamp01(c.g), Mathf::clamp01(c.b), Mathf::clamp01(c.a)));
}

// Measures how long the unit x and y axes become, so a rotation or mirroring still gives positive
// scales.
Vector2 matrixScale(const Matrix4x4& m) {
  return Vector2(m.multiplyVector(Vector3(1, 0, 0)).magnitude(), m.multiplyVector(Vector3(0, 1, 0)).magnitude());
}

bool isBold(const GUIStyle& s) { return s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic; }

// The leftover space is shared out by the alignment fraction: an 80 pixel text in a 200 pixel rect
// at fraction 0.5 starts 60 pixels in. Text larger than the rect makes that difference negative
// and is cut by the clip rectangle. A wrap of 0 means no wrapping to ImGui, hence the minimum of 1
// for wrapped text in a very narrow rect.
void drawText(GuiSystem& g, const Rect& r, const std::string& text, const GUIStyle& style, Color tint) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImFont* font = isBold(style) && g.boldFont() ? g.boldFont() : ImGui::GetFont();
  const float size = g.baseFontSize() * GUI::fontScale(style);
  const float wrap = style.wordWrap ? std::max(1.0f, r.width) : 0.0f;
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, wrap, text.c_str());
  const float x = r.x + (r.width - ts.x) * horizontalFraction(style.alignment);
  const float y = r.y + (r.height - ts.y) * verticalFraction(style.alignment);
  const ImVec4 clip(r.xMin(), r.yMin(), r.xMax(), r.yMax());
  dl->AddText(font, size, ImVec2(x, y), toU32(style.normal.textColor * tint), text.c_str(), nullptr, wrap, &clip);
}

// Runs a widget with the GUI's state (enabled, tint, style font) applied around it.
template <class F>
auto withStyle(GuiSystem& g, const GUIStyle& style, F&& f) {
  // The ID keeps widgets with equal labels apart. Pushes and pops must mirror each other, and
  // g.enabled is read again at the end, so f must not change it or BeginDisabled and EndDisabled
  // would no longer pair up.
  ImGui::PushID(g.nextId());
  if (!g.enabled) ImGui::BeginDisabled();
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, Mathf::clamp01(g.color.a) * (g.enabled ? 1.0f : 0.5f));
  ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign,
                      ImVec2(horizontalFraction(style.alignment), verticalFraction(style.alignment)));
  const Color text = style.normal.textColor * g.color;
  // The tint's alpha is already in the style alpha pushed above; putting it here too would apply
  // it twice to the text.
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(text.r, text.g, text.b, 1));
  const bool bold = isBold(style) && g.boldFont();
  if (bold) ImGui::PushFont(g.boldFont());
  ImGui::SetWindowFontScale(GUI::fontScale(style));
  // The result is held until the state is popped, so f has to return a value, not void.
  auto result = f();
  // The font scale belongs to the window and has no stack, so it is put back by hand for the next
  // widget.
  ImGui::SetWindowFontScale(1.0f);
  if (bold) ImGui::PopFont();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  if (!g.enabled) ImGui::EndDisabled();
  ImGui::PopID();
  return result;
}

// Counts and cuts in code points, not bytes, so a multi-byte character is not split: "añb" limited
// to 2 becomes "añ", which is 3 bytes long.
std::string limit(std::string s, int maxLength) {
  if (maxLength <= 0 || static_cast<int>(Utf8::length(s)) <= maxLength) return s;
  std::u32string cps = Utf8::decode(s);
  cps.resize(static_cast<size_t>(maxLength));
  return Utf8::encode(cps);
}

}  // namespace

Color GUI::color() {
  GuiSystem* g = GuiSystem::current();
  return g ? g->color : Color::white();
}
void GUI::setColor(Color c) {
  if (GuiSystem* g = GuiSystem::current()) g->color = c;
}
Color GUI::backgroundColor() {
  GuiSystem* g = GuiSystem::current();
  return g ? g->backgroundColor : Color::white();
}
void GUI::setBackgroundColor(Color c) {
  if (GuiSystem* g = GuiSystem::current()) g->backgroundColor = c;
}
bool GUI::enabled() {
  GuiSystem* g = GuiSystem::current();
  return !g || g->enabled;
}
void GUI::setEnabled(bool v) {
  if (GuiSystem* g = GuiSystem::current()) g->enabled = v;
}
Matrix4x4 GUI::matrix() {
  GuiSystem* g = GuiSystem::current();
  return g ? g->matrix : Matrix4x4::identity();
}
void GUI::setMatrix(const Matrix4x4& m) {
  if (GuiSystem* g = GuiSystem::current()) g->matrix = m;
}
// The fallback is static so that the returned reference stays valid; changes made to it without a
// system are kept between calls.
GUISkin& GUI::skin() {
  static GUISkin fallback;
  GuiSystem* g = GuiSystem::current();
  return g ? g->skin : fallback;
}

// The result is relative to the base font size: with a base of 16, a style size of 24 and a matrix
// scale of 2 it is 3. Size 0 selects the base size, leaving just the matrix's y scale.
float GUI::fontScale(const GUIStyle& style) {
  GuiSystem* g = GuiSystem::current();
  if (!g) return 1.0f;
  const float size = style.fontSize > 0 ? static_cast<float>(style.fontSize) : g->baseFontSize();
  return size / g->baseFontSize() * matrixScale(g->matrix).y;
}

// The matrix applies first and the origin is added unscaled. With scale 2 and origin (100, 50),
// the rect (10, 20, 30, 40) becomes (120, 90, 60, 80). The result is axis-aligned, so a rotation
// would move the corner but not turn the rect.
Rect GUI::toScreen(const Rect& r) {
  GuiSystem* g = GuiSystem::current();
  if (!g) return r;
  const Vector3 p = g->matrix.multiplyPoint3x4(Vector3(r.x, r.y, 0));
  const Vector2 s = matrixScale(g->matrix);
  const Vector2 o = g->origin();
  return Rect(o.x + p.x, o.y + p.y, r.width * s.x, r.height * s.y);
}

void GUI::label(const Rect& position, const std::string& text) { label(position, text, skin().label); }

void GUI::label(const Rect& position, const std::string& text, const GUIStyle& style) {
  GuiSystem* g = calls();
  if (!g) return;
  // Draw-list text is not dimmed by BeginDisabled, so the disabled look is applied to the tint
  // here. No ID is taken, so adding a label does not shift the IDs of later controls.
  drawText(*g, toScreen(position), text, style, g->color * (g->enabled ? 1.0f : 0.5f));
}

bool GUI::button(const Rect& position, const std::string& text) { return button(position, text, skin().button); }

bool GUI::button(const Rect& position, const std::string& text, const GUIStyle& style) {
  GuiSystem* g = calls();
  if (!g) return false;
  const Rect r = toScreen(position);
  return withStyle(*g, style, [&] {
    ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
    const Color bg = g->backgroundColor;
    const ImVec4 base = ImGui::GetStyleColorVec4(ImGuiCol_Button);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(base.x * bg.r, base.y * bg.g, base.z * bg.b, base.w * bg.a));
    // ImGui reads a size of 0 as automatic and a negative one as measured from the far edge, so
    // both are raised to 1 pixel.
    const bool clicked = ImGui::Button(text.c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)));
    ImGui::PopStyleColor();
    return clicked;
  });
}

std::string GUI::textField(const Rect& position, const std::string& text, int maxLength) {
  GuiSystem* g = calls();
  if (!g) return text;
  const Rect r = toScreen(position);
  return withStyle(*g, skin().textField, [&] {
    ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
    ImGui::SetNextItemWidth(std::max(1.0f, r.width));
    std::string buf = text;
    // The "##" prefix hides the label; the ID pushed by withStyle() keeps the fields distinct. The
    // edit goes to a local copy, so the caller must store the returned text and pass it in next
    // frame.
    ImGui::InputText("##text", &buf);
    return limit(std::move(buf), maxLength);
  });
}

std::string GUI::textField(const Rect& position, const std::string& text, const GUIStyle& style) {
  GuiSystem* g = calls();
  if (!g) return text;
  const Rect r = toScreen(position);
  return withStyle(*g, style, [&] {
    ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
    ImGui::SetNextItemWidth(std::max(1.0f, r.width));
    std::string buf = text;
    ImGui::InputText("##text", &buf);
    return buf;
  });
}

bool GUI::toggle(const Rect& position, bool value, const std::string& text) {
  GuiSystem* g = calls();
  if (!g) return value;
  const Rect r = toScreen(position);
  return withStyle(*g, skin().toggle, [&] {
    ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
    bool v = value;
    // Just the rect's corner is used; the checkbox takes its size from the font and its label.
    ImGui::Checkbox(text.c_str(), &v);
    return v;
  });
}

void GUI::box(const Rect& position, const std::string& text) {
  GuiSystem* g = calls();
  if (!g) return;
  const Rect r = toScreen(position);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const Color fill = Color(0.1f, 0.1f, 0.1f, 0.75f) * g->backgroundColor * g->color;
  dl->AddRectFilled(ImVec2(r.xMin(), r.yMin()), ImVec2(r.xMax(), r.yMax()), toU32(fill), 3.0f);
  dl->AddRect(ImVec2(r.xMin(), r.yMin()), ImVec2(r.xMax(), r.yMax()), toU32(Color(0.6f, 0.6f, 0.6f, 0.8f) * g->color), 3.0f);
  // The text rect moves down 2 pixels and loses 2 in height, so its bottom edge stays on the
  // box's.
  if (!text.empty()) drawText(*g, Rect(r.x, r.y + 2, r.width, r.height - 2), text, skin().box, g->color);
}

void GUI::drawTexture(const Rect& position, const Texture*) {
  GuiSystem* g = calls();
  if (!g) return;
  const Rect r = toScreen(position);
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(r.xMin(), r.yMin()), ImVec2(r.xMax(), r.yMax()), toU32(g->color));
}

Vector2 GUI::beginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect) {
  GuiSystem* g = calls();
  if (!g) return scrollPosition;
  const Rect r = toScreen(position);
  const unsigned id = static_cast<unsigned>(g->nextId());
  ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
  // Named by call order: an ID pushed here would be popped inside the child window.
  const std::string name = "##scroll" + std::to_string(id);
  // Padding is read when the child begins, so it can be popped straight afterwards and does not
  // reach windows nested inside.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild(name.c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)), false,
                    ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::PopStyleVar();
  auto& returned = g->returnedScroll();
  auto it = returned.find(id);
  // The caller handing back something else than we returned means code moved the view.
  if (it == returned.end() || !(it->second == scrollPosition)) {
    // ImGui applies a requested scroll when the child next begins, so the value read below is
    // still the old one. A caller passing it back next frame matches the stored entry, and the
    // pending request goes through undisturbed.
    ImGui::SetScrollX(scrollPosition.x);
    ImGui::SetScrollY(scrollPosition.y);
  }
  const Vector2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
  returned[id] = now;
  // Inside the child the cursor already includes the scroll offset, so this is where the content's
  // top left corner currently lies on screen.
  const ImVec2 o = ImGui::GetCursorScreenPos();
  const Vector2 s = matrixScale(g->matrix);
  g->scopes().push_back({GuiSystem::ScopeKind::ScrollView, true, Vector2(o.x, o.y),
                         Vector2(viewRect.width * s.x, viewRect.height * s.y)});
  return now;
}

void GUI::endScrollView() {
  GuiSystem* g = GuiSystem::find();
  if (!g || !g->inFrame() || g->scopes().empty() || g->scopes().back().kind != GuiSystem::ScopeKind::ScrollView) {
    Debug::logWarning("GUI.endScrollView without beginScrollView; ignored");
    return;
  }
  // Copied, because popping the scope would leave a reference to it dangling.
  const GuiSystem::Scope s = g->scopes().back();
  g->scopes().pop_back();
  // An empty item at the content's far corner makes ImGui count the whole view size as scrollable,
  // even where no control was drawn. With origin (100, 50) and size (400, 900) it sits at (500,
  // 950). It must come before EndChild, while the child is still the current window.
  ImGui::SetCursorScreenPos(ImVec2(s.origin.x + s.viewSize.x, s.origin.y + s.viewSize.y));
  ImGui::Dummy(ImVec2(0, 0));
  ImGui::EndChild();
}

}  // namespace hm
