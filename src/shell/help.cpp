#include "shell/help.h"

#include <string>
#include <vector>

#include "persist/settings.h"
#include "platform/event_log.h"
#include "platform/system.h"
#include "platform/text_window.h"
#include "story/texts.h"

namespace {

struct HelpPageRec {
  const char* Title;  // as the page is headed in the help text and the window
  const char* LogName;
};
const HelpPageRec Pages[] = {{"操作方法", "help"}, {"バージョン情報", "about"}};

const char* const HelpShownKey = "help_shown";

// The lines of a page of the help text, between its "[title]" line and the next page's, without
// comments or the blank lines at its end.
std::vector<std::string> PageLines(const std::string& title) {
  std::vector<std::string> lines;
  const std::string text = HelpText;
  bool inPage = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.rfind('#', 0) == 0) continue;
    if (line.rfind('[', 0) == 0) {
      inPage = line == "[" + title + "]";
      continue;
    }
    if (!inPage) continue;
    if (const size_t v = line.find("{version}"); v != std::string::npos) line.replace(v, 9, VELTRA_VERSION);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

void OpenHelp(HelpPage page) {
  const HelpPageRec& p = Pages[static_cast<int>(page)];
  LogEvent("dialog", std::string("name=") + p.LogName);
  OpenTextWindow(p.Title, PageLines(p.Title));
}

void OfferHelpOnFirstStart() {
  if (SettingInt(HelpShownKey, 0) == 1) return;
  OpenHelp(HelpPage::HowToPlay);
  SetSettingInt(HelpShownKey, 1);
  // settings.ini belongs to the window: a headless run, which shows no help, must not use up the
  // first start of the player who shares the save folder.
  if (!IsHeadless()) SaveSettings();
}
