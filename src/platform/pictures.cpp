#include "platform/pictures.h"

#include <SDL_image.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "platform/files.h"

namespace {

enum class Masking { OrAnd, AndXor, Plain };

struct Family {
  const char* Name;
  Masking Convention;
};

const Family Families[] = {
    {"plg", Masking::OrAnd},     {"en", Masking::OrAnd},      {"toku", Masking::AndXor},
    {"moji", Masking::AndXor},   {"hai", Masking::AndXor},    {"wepts", Masking::Plain},
    {"aregra", Masking::Plain},  {"ch", Masking::Plain},      {"face", Masking::Plain},
    {"story", Masking::Plain},
};

struct Picture {
  Surface Image;
  Surface Mask;
};

std::map<std::pair<int, int>, Picture> Loaded;

constexpr uint32_t White = 0x00FFFFFFu;

// Builds the image/mask pair of a family from RGBA pixels: "inside" is alpha >= 128.
void MakePair(Masking convention, int width, int height, const std::vector<uint32_t>& argb, Picture& pic) {
  CreateSurface(pic.Image, width, height);
  if (convention != Masking::Plain) CreateSurface(pic.Mask, width, height);
  for (size_t i = 0; i < argb.size(); ++i) {
    bool inside = (argb[i] >> 24) >= 128;
    uint32_t rgb = argb[i] & White;
    switch (convention) {
      case Masking::OrAnd:  // image: sprite on white; mask: white silhouette on black
        pic.Image.Pixels[i] = inside ? rgb : White;
        pic.Mask.Pixels[i] = inside ? White : 0;
        break;
      case Masking::AndXor:  // image: sprite on black; mask: black silhouette on white
        pic.Image.Pixels[i] = inside ? rgb : 0;
        pic.Mask.Pixels[i] = inside ? 0 : White;
        break;
      case Masking::Plain:
        pic.Image.Pixels[i] = inside ? rgb : 0;
        break;
    }
  }
}

const Picture& Load(PictureFamily family, int index) {
  auto key = std::make_pair(static_cast<int>(family), index);
  auto found = Loaded.find(key);
  if (found != Loaded.end()) return found->second;
  Picture& pic = Loaded[key];  // stays empty when the file is missing, so the report comes once
  const Family& f = Families[static_cast<int>(family)];
  std::string path = DataFile("pic/" + std::string(f.Name) + "_" + std::to_string(index) + ".png");
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  if (LoadPng(path.c_str(), width, height, argb))
    MakePair(f.Convention, width, height, argb, pic);
  else
    std::fprintf(stderr, "veltra: missing picture %s\n", path.c_str());
  return pic;
}

}  // namespace

const Surface& PictureImage(PictureFamily family, int index) { return Load(family, index).Image; }
const Surface& PictureMask(PictureFamily family, int index) {
  const Picture& pic = Load(family, index);
  return pic.Mask.Pixels.empty() ? pic.Image : pic.Mask;
}
const char* PictureFamilyName(PictureFamily family) { return Families[static_cast<int>(family)].Name; }
void UnloadPictures() { Loaded.clear(); }

bool LoadPng(const char* path, int& width, int& height, std::vector<uint32_t>& argb) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!conv) return false;
  width = conv->w;
  height = conv->h;
  argb.resize(static_cast<size_t>(width) * height);
  SDL_LockSurface(conv);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    std::copy(row, row + width, argb.begin() + static_cast<size_t>(y) * width);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return true;
}

bool SavePng(const Surface& s, const char* path) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.Width, s.Height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!out) return false;
  SDL_LockSurface(out);
  for (int y = 0; y < s.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < s.Width; ++x) row[x] = s.Pixels[static_cast<size_t>(y) * s.Width + x] | 0xFF000000u;
  }
  SDL_UnlockSurface(out);
  bool ok = IMG_SavePNG(out, path) == 0;
  SDL_FreeSurface(out);
  return ok;
}
