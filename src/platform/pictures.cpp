/*
 * Loads each picture lazily from a PNG in the data folder and caches it by family and index. Load
 * reads the file with a size cap and checks the header's size against the catalogue, or a fixed
 * bound for unlisted pictures, before decoding. It then decodes to ARGB and splits the pixels by
 * alpha into the image and mask that the family's convention needs. A picture that fails is cached
 * empty, so its fault is printed once. UnloadPictures drops the cache and the catalogue so both
 * are read again.
 */
#include "platform/pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <utility>

#include "platform/files.h"

namespace {

enum class Masking { OrAnd, AndXor, Plain };

struct Family {
  const char* Name;
  Masking Convention;
};

// Indexed by the PictureFamily value, so the rows must stay in the enum's order.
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

// References handed out stay valid because map nodes never move and entries leave only through
// UnloadPictures.
std::map<std::pair<int, int>, Picture> Loaded;

constexpr uint32_t White = 0x00FFFFFFu;

// Builds the image/mask pair of a family from RGBA pixels: "inside" is alpha >= 128.
void MakePair(Masking convention, int width, int height, const std::vector<uint32_t>& argb, Picture& pic) {
  CreateSurface(pic.Image, width, height);
  // Plain families get no mask; PictureMask then answers with the image instead.
  if (convention != Masking::Plain) CreateSurface(pic.Mask, width, height);
  for (size_t i = 0; i < argb.size(); ++i) {
    // Alpha is the top byte. 0x80FF0000 has alpha 128 and counts as inside; 0x7FFF0000 has 127 and
    // does not.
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

// The size every picture must have, from the catalogue the build copies beside the pictures:
// "FAMILY INDEX WIDTHxHEIGHT ..." per line, keyed here as the file's "<family>_<index>".
struct PictureSize {
  int Width = 0, Height = 0;
};
std::map<std::string, PictureSize> CatalogueSizes;
// The catalogue is read lazily by the first PictureFault call and again after UnloadPictures
// resets this flag.
bool CatalogueRead = false;

// A picture the catalogue does not know may still not be larger than this, so a hostile file
// cannot make the game decode gigabytes.
constexpr int MaxPictureSide = 2048;
// The read cap is 32 << 20 bytes, that is 32 MiB.
constexpr size_t MaxPictureBytes = 32u << 20;

void ReadCatalogue() {
  CatalogueRead = true;
  std::vector<uint8_t> bytes;
  // A missing or unreadable catalogue leaves the map empty. Every picture is then checked only
  // against MaxPictureSide.
  if (!ReadFileBytes(DataFile("pic/catalogue.txt"), bytes, 1u << 20)) return;
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string family, index, size;
    PictureSize parsed;
    char by = 0;
    // Lines with fewer than three words, or starting with '#', are skipped.
    if (!(words >> family >> index >> size) || family[0] == '#') continue;
    std::istringstream dims(size);
    // "420x220" parses as 420, 'x' and 220. Any other separator, or a missing height, skips the
    // line.
    if (!(dims >> parsed.Width >> by >> parsed.Height) || by != 'x') continue;
    // Only the family is lower-cased. "PLG 3 32x32" becomes "plg_3", but the index must already
    // match the file name's form.
    for (char& c : family) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    CatalogueSizes[family + "_" + index] = parsed;
  }
}

// Why a picture file cannot be used, or "" when it can: read from its PNG header before any
// pixel is decoded.
std::string PictureFault(const std::string& key, const std::vector<uint8_t>& bytes) {
  int width = 0, height = 0;
  if (!PngHeaderSize(bytes, width, height)) return "unreadable (not a PNG file)";
  if (!CatalogueRead) ReadCatalogue();
  const auto expected = CatalogueSizes.find(key);
  const std::string actual = std::to_string(width) + "x" + std::to_string(height);
  if (expected != CatalogueSizes.end()) {
    if (width != expected->second.Width || height != expected->second.Height)
      return "wrong size " + actual + ", expected " + std::to_string(expected->second.Width) + "x" +
             std::to_string(expected->second.Height);
  } else if (width > MaxPictureSide || height > MaxPictureSide) {
    return "wrong size " + actual + ", larger than any picture of the game";
  }
  return "";
}

const Picture& Load(PictureFamily family, int index) {
  auto key = std::make_pair(static_cast<int>(family), index);
  auto found = Loaded.find(key);
  if (found != Loaded.end()) return found->second;
  Picture& pic = Loaded[key];  // stays empty when the file cannot be used, so the report comes once
  const Family& f = Families[static_cast<int>(family)];
  const std::string name = std::string(f.Name) + "_" + std::to_string(index);
  const std::string path = DataFile("pic/" + name + ".png");
  std::vector<uint8_t> bytes;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  std::string fault = ReadContentFile(path, bytes, MaxPictureBytes);
  if (fault.empty()) fault = PictureFault(name, bytes);
  if (fault.empty() && !DecodePng(bytes, width, height, argb)) fault = "unreadable";
  if (!fault.empty()) {
    std::fprintf(stderr, "veltra: picture %s: %s\n", path.c_str(), fault.c_str());
    return pic;
  }
  MakePair(f.Convention, width, height, argb, pic);
  return pic;
}

}  // namespace

const Surface& PictureImage(PictureFamily family, int index) { return Load(family, index).Image; }
const Surface& PictureMask(PictureFamily family, int index) {
  const Picture& pic = Load(family, index);
  // An empty mask means a Plain family or a failed load. Both answer with the image, which is
  // itself empty after a failure.
  return pic.Mask.Pixels.empty() ? pic.Image : pic.Mask;
}
const char* PictureFamilyName(PictureFamily family) { return Families[static_cast<int>(family)].Name; }
void UnloadPictures() {
  Loaded.clear();
  CatalogueSizes.clear();
  CatalogueRead = false;
}

bool PngHeaderSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
  static const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The signature, then the IHDR chunk: length, "IHDR", width and height big-endian.
  if (bytes.size() < 24 || !std::equal(Signature, Signature + 8, bytes.begin())) return false;
  if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return false;
  auto be32 = [&](size_t at) {
    // Big-endian: bytes 00 00 01 A4 give 420.
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
  };
  const uint32_t w = be32(16), h = be32(20);
  // Zero, or a value above the int range, is refused, so the casts below cannot give a negative
  // size.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint32_t>& argb) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return false;
  SDL_Surface* raw = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!raw) return false;
  // Converting to ARGB8888 gives every decoded PNG, whatever its colour type, the 0xAARRGGBB
  // layout that MakePair reads.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!conv) return false;
  bool ok = true;
  try {
    // A large picture can make this allocation throw bad_alloc. It is caught so the load fails as
    // unreadable rather than escaping.
    argb.resize(static_cast<size_t>(conv->w) * conv->h);
    width = conv->w;
    height = conv->h;
    SDL_LockSurface(conv);
    for (int y = 0; y < height; ++y) {
      // Rows are copied one at a time because the surface pitch may exceed width * 4 bytes.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
      std::copy(row, row + width, argb.begin() + static_cast<size_t>(y) * width);
    }
    SDL_UnlockSurface(conv);
  } catch (const std::bad_alloc&) {
    argb.clear();
    ok = false;
  }
  SDL_FreeSurface(conv);
  return ok;
}

bool LoadPng(const char* path, int& width, int& height, std::vector<uint32_t>& argb) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(path, bytes, MaxPictureBytes) && DecodePng(bytes, width, height, argb);
}

bool SavePng(const Surface& s, const char* path) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.Width, s.Height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!out) return false;
  SDL_LockSurface(out);
  for (int y = 0; y < s.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    // Alpha is forced to 0xFF so every pixel is written opaque.
    for (int x = 0; x < s.Width; ++x) row[x] = s.Pixels[static_cast<size_t>(y) * s.Width + x] | 0xFF000000u;
  }
  SDL_UnlockSurface(out);
  bool ok = IMG_SavePNG(out, path) == 0;
  SDL_FreeSurface(out);
  return ok;
}
