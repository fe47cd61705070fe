#include "platform/text_window.h"

#include <imgui.h>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

struct TextWindowRec {
  bool Open = false;
  bool JustOpened = false;
  std::string Title;
  std::vector<std::string> Lines;
} Shown;

// Where the right parts of the two-column lines start: past the widest left part.
float ColumnX(float& width) {
  float left = 0;
  for (const std::string& line : Shown.Lines) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) left = std::max(left, ImGui::CalcTextSize(line.substr(0, tab).c_str()).x);
  }
  const float column = left > 0 ? left + ImGui::GetFontSize() : 0;
  width = 0;
  for (const std::string& line : Shown.Lines) {
    const size_t tab = line.find('\t');
    const float w = tab == std::string::npos ? ImGui::CalcTextSize(line.c_str()).x
                                             : column + ImGui::CalcTextSize(line.substr(tab + 1).c_str()).x;
    width = std::max(width, w);
  }
  return column;
}

// Lines close together, a gap half a line high.
constexpr float LineGap = 1;
float GapHeight() { return ImGui::GetFontSize() / 2; }

float LinesHeight() {
  float height = 0;
  for (const std::string& line : Shown.Lines) height += (line.empty() ? GapHeight() : ImGui::GetFontSize()) + LineGap;
  return height;
}

void DrawLines(float column) {
  for (const std::string& line : Shown.Lines) {
    const size_t tab = line.find('\t');
    if (line.empty()) {
      ImGui::Dummy(ImVec2(0, GapHeight()));
    } else if (tab == std::string::npos) {
      ImGui::TextUnformatted(line.c_str());
    } else {
      ImGui::TextUnformatted(line.c_str(), line.c_str() + tab);
      ImGui::SameLine(column);
      ImGui::TextUnformatted(line.c_str() + tab + 1);
    }
  }
}

// The keyboard scrolls the text: a line for an arrow, most of a page for Page Up and Page Down.
void ScrollByKeys() {
  const float line = ImGui::GetFontSize() + LineGap;
  const float page = ImGui::GetWindowHeight() - 2 * line;
  float by = 0;
  if (DialogKeyPressed(ImGuiKey_UpArrow)) by = -line;
  if (DialogKeyPressed(ImGuiKey_DownArrow)) by = line;
  if (DialogKeyPressed(ImGuiKey_PageUp)) by = -page;
  if (DialogKeyPressed(ImGuiKey_PageDown)) by = page;
  if (by != 0) ImGui::SetScrollY(std::clamp(ImGui::GetScrollY() + by, 0.0f, ImGui::GetScrollMaxY()));
}

}  // namespace

void OpenTextWindow(const std::string& title, const std::vector<std::string>& lines) {
  if (IsHeadless()) return;
  NoteUiText(title);
  for (const std::string& line : lines) NoteUiText(line);
  Shown.Open = true;
  Shown.JustOpened = true;
  Shown.Title = title;
  Shown.Lines = lines;
}

bool TextWindowOpen() { return Shown.Open; }

void DrawTextWindow() {
  if (!Shown.Open) return;
  // The id keeps the window apart from a dialog of the same title.
  const std::string id = Shown.Title + "##text";
  if (Shown.JustOpened) {
    ImGui::OpenPopup(id.c_str());
    Shown.JustOpened = false;
  }
  const ImGuiIO& io = ImGui::GetIO();
  const ImGuiStyle& style = ImGui::GetStyle();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x / 2, io.DisplaySize.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  if (!ImGui::BeginPopupModal(id.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  float width = 0;
  const float column = ColumnX(width);
  // The text as tall as it is, or as the screen allows beside the title bar, the OK button and the
  // window's margins; then it scrolls.
  const float chrome = 3 * ImGui::GetFrameHeight() + 2 * style.WindowPadding.y + 2 * style.ItemSpacing.y;
  const float needed = LinesHeight();
  const float height = std::min(needed, io.DisplaySize.y - chrome - 2 * ImGui::GetFrameHeight());
  const float scrollBar = needed > height ? style.ScrollbarSize : 0;
  const float maxWidth = io.DisplaySize.x - 2 * style.WindowPadding.x - style.FramePadding.x;
  ImGui::BeginChild("##lines", ImVec2(std::min(width + scrollBar + 1, maxWidth), height));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(style.ItemSpacing.x, LineGap));
  ScrollByKeys();
  DrawLines(column);
  ImGui::PopStyleVar();
  ImGui::EndChild();
  ImGui::Spacing();
  if (DialogOkButton()) {
    ImGui::CloseCurrentPopup();
    Shown.Open = false;
  }
  ImGui::EndPopup();
}
