/*
 * Draws text onto the game's surfaces with SDL_ttf, opening one TTF_Font per pixel size from a
 * single font file. Render turns a string into a packed ARGB pixel block and caches it under its
 * text, size, italic flag and colour. Print lays that block on a Surface, either blending it in
 * colour or stamping black for a mask. The UTF-8 helpers at the end count characters by skipping
 * continuation bytes.
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "core/numeric.h"

namespace {

const char* const FontPath = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

struct RenderedText {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Argb;
};

using TextKey = std::tuple<std::string, int, int, int>;  // text, size, italic, colour
std::map<TextKey, RenderedText> Cache;
// A size whose font failed to open is stored as nullptr, so its error is printed once and that
// size then renders nothing.
std::map<int, TTF_Font*> Fonts;
constexpr size_t CacheLimit = 2048;  // score and clock texts change; drop everything past this

TTF_Font* FontOfSize(int size) {
  auto found = Fonts.find(size);
  if (found != Fonts.end()) return found->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* font = TTF_OpenFont(FontPath, size);
  if (!font) std::fprintf(stderr, "veltra: cannot open font %s: %s\n", FontPath, TTF_GetError());
  Fonts[size] = font;
  return font;
}

const RenderedText& Render(const std::string& text, int size, int colour, int italic) {
  TextKey key{text, size, italic == 1, colour};
  auto found = Cache.find(key);
  if (found != Cache.end()) return found->second;
  if (Cache.size() >= CacheLimit) Cache.clear();
  RenderedText& out = Cache[key];
  TTF_Font* font = FontOfSize(size);
  // Empty text or a missing font still leaves a 0 x 0 entry in the cache, so such a call is not
  // tried again until the cache is cleared.
  if (!font || text.empty()) return out;
  TTF_SetFontStyle(font, TTF_STYLE_BOLD | (italic == 1 ? TTF_STYLE_ITALIC : 0));
  uint32_t rgb = PaletteColour(colour);
  // The palette colour is read as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and blue 0x99,
  // with full alpha.
  SDL_Color c{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (!rendered) return out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return out;
  out.Width = argb->w;
  out.Height = argb->h;
  out.Argb.resize(static_cast<size_t>(out.Width) * out.Height);
  SDL_LockSurface(argb);
  for (int y = 0; y < out.Height; ++y) {
    // Rows are read by pitch, which can be wider than Width * 4, and are packed tight into Argb.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + out.Width, out.Argb.begin() + static_cast<size_t>(y) * out.Width);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return out;
}

// Lays the text's pixels on the surface; a mask gets black wherever the text has any coverage.
void Print(Surface& surface, const std::string& text, int size, int colour, double x, double y, int italic, bool mask) {
  // Only the low four bits pick the palette entry, so colours 3 and 19 draw alike and share one
  // cache entry.
  const RenderedText& r = Render(text, size, colour & 15, italic);
  Touch(surface);
  int left = Nearest(x), top = Nearest(y);
  for (int row = 0; row < r.Height; ++row) {
    int dy = top + row;
    if (dy < 0 || dy >= surface.Height) continue;
    for (int col = 0; col < r.Width; ++col) {
      int dx = left + col;
      if (dx < 0 || dx >= surface.Width) continue;
      uint32_t src = r.Argb[static_cast<size_t>(row) * r.Width + col];
      uint32_t alpha = src >> 24;
      if (alpha == 0) continue;
      uint32_t& dst = surface.Pixels[static_cast<size_t>(dy) * surface.Width + dx];
      if (mask) {
        dst = 0;
        continue;
      }
      if (alpha == 255) {
        // A fully covered pixel takes the text colour with its top byte cleared, as the blend
        // below also leaves that byte zero.
        dst = src & 0x00FFFFFFu;
        continue;
      }
      uint32_t blended = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
        // Each channel is mixed by coverage with rounding: source 255 over destination 0 at alpha
        // 128 gives (32640 + 127) / 255 = 128.
        blended |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
      }
      dst = blended;
    }
  }
}

}  // namespace

void PrintText(Surface& surface, const std::string& text, int size, int colour, double x, double y, int italic) {
  Print(surface, text, size, colour, x, y, italic, false);
}

void PrintTextMask(Surface& mask, const std::string& text, int size, double x, double y, int italic) {
  Print(mask, text, size, 0, x, y, italic, true);
}

// The width does not depend on colour; measuring in colour 15 shares the cache entry with
// PrintText in that colour.
int TextWidth(const std::string& text, int size, int italic) { return Render(text, size, 15, italic).Width; }

int TextLineHeight(int size) {
  TTF_Font* font = FontOfSize(size);
  return font ? TTF_FontHeight(font) : size;
}

namespace {
// Counts the byte at `at` plus the 10xxxxxx continuation bytes after it: for "é" (0xC3 0xA9) that
// is 2. A stray continuation byte at `at` starts a character of its own.
size_t CharacterLength(const std::string& text, size_t at) {
  size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}
}  // namespace

// Counting starts at 1, so position 0 or below never matches and gives "".
std::string CharacterAt(const std::string& text, int position) {
  size_t at = 0;
  for (int c = 1; at < text.size(); ++c) {
    size_t length = CharacterLength(text, at);
    if (c == position) return text.substr(at, length);
    at += length;
  }
  return "";
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += CharacterLength(text, at)) ++count;
  return count;
}
