// The pictures the game draws, addressed by family and index like the original picture arrays.
// Each is a PNG in the data folder ("pic/<family>_<index>.png"), loaded the first time it is drawn
// and turned into the image/mask pair its family's masking convention needs. A file that cannot be
// used (missing, not a regular file, unreadable, or not the size the catalogue gives) is reported
// once on standard error, naming the file and the fault, and draws nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

enum class PictureFamily {
  PLG,     // ship sheets, mask-OR / image-AND
  EN,      // enemy sheets, mask-OR / image-AND
  TOKU,    // shots, bullets, effects, HUD pieces: mask-AND / image-XOR
  MOJI,    // title lettering, mask-AND / image-XOR
  HAI,     // tile sheets and the first-screen logo, mask-AND / image-XOR
  WEPTS,   // plain pictures from here on: copied with SRCCOPY
  AREGRA,
  CH,
  FACE,
  STORY,   // the story's backgrounds, 420 x 220
};

const Surface& PictureImage(PictureFamily family, int index);
const Surface& PictureMask(PictureFamily family, int index);
// File name of a picture inside the data folder.
const char* PictureFamilyName(PictureFamily family);
// Drops every loaded picture (tests, or after the data folder changes).
void UnloadPictures();

inline const Surface& PLG(int n) { return PictureImage(PictureFamily::PLG, n); }
inline const Surface& PLM(int n) { return PictureMask(PictureFamily::PLG, n); }
inline const Surface& EN(int n) { return PictureImage(PictureFamily::EN, n); }
inline const Surface& ENM(int n) { return PictureMask(PictureFamily::EN, n); }
inline const Surface& TOKU(int n) { return PictureImage(PictureFamily::TOKU, n); }
inline const Surface& TOKUM(int n) { return PictureMask(PictureFamily::TOKU, n); }
inline const Surface& MOJI(int n) { return PictureImage(PictureFamily::MOJI, n); }
inline const Surface& MOJIM(int n) { return PictureMask(PictureFamily::MOJI, n); }
inline const Surface& HAI(int n) { return PictureImage(PictureFamily::HAI, n); }
inline const Surface& WEPTS(int n = 0) { return PictureImage(PictureFamily::WEPTS, n); }
inline const Surface& AREGRA(int n) { return PictureImage(PictureFamily::AREGRA, n); }
inline const Surface& CH(int n) { return PictureImage(PictureFamily::CH, n); }
inline const Surface& FACE(int n) { return PictureImage(PictureFamily::FACE, n); }

// Reads an RGBA PNG: pixels 0xAARRGGBB. False when the file cannot be read.
bool LoadPng(const char* path, int& width, int& height, std::vector<uint32_t>& argb);
// The size a PNG's header gives, without decoding it; false when the bytes are not a PNG.
bool PngHeaderSize(const std::vector<uint8_t>& bytes, int& width, int& height);
// Decodes PNG bytes; false when they do not decode or memory runs out.
bool DecodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint32_t>& argb);
// Writes a surface as an RGB PNG.
bool SavePng(const Surface& s, const char* path);
