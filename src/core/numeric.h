// Numeric rules shared by all game code: fixed-range arrays with checked indexes and the
// rounding that every Double-to-Integer store uses.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using Integer = int16_t;
using Long = int32_t;

// Double to Integer: nearest, ties to even (the default rounding mode), wrapping like a 16-bit store.
inline Integer Nearest(double x) {
  return static_cast<Integer>(static_cast<long long>(std::nearbyint(x)));
}
inline Long NearestLong(double x) {
  return static_cast<Long>(static_cast<long long>(std::nearbyint(x)));
}

[[noreturn]] inline void IndexOutOfRange(const char* what, long index, long lo, long hi) {
  std::fprintf(stderr, "veltra: index %ld outside %s(%ld..%ld)\n", index, what, lo, hi);
  std::abort();
}

// An array indexed Lo..Hi, read and written as Name(i). A bad index is a bug: it stops the program
// with a message instead of damaging memory.
template <typename T, int Lo, int Hi>
struct SpecArray {
  static constexpr int First = Lo;
  static constexpr int Last = Hi;
  static constexpr int Count = Hi - Lo + 1;
  T Items[Count]{};

  T& operator()(long i) {
    if (i < Lo || i > Hi) IndexOutOfRange("array", i, Lo, Hi);
    return Items[i - Lo];
  }
  const T& operator()(long i) const {
    if (i < Lo || i > Hi) IndexOutOfRange("array", i, Lo, Hi);
    return Items[i - Lo];
  }
  void Fill(const T& v) {
    for (T& item : Items) item = v;
  }
  T* begin() { return Items; }
  T* end() { return Items + Count; }
  const T* begin() const { return Items; }
  const T* end() const { return Items + Count; }
};

// Two-dimensional version, Name(i, j).
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
struct SpecArray2 {
  static constexpr int Count1 = Hi1 - Lo1 + 1;
  static constexpr int Count2 = Hi2 - Lo2 + 1;
  T Items[Count1][Count2]{};

  T& operator()(long i, long j) {
    if (i < Lo1 || i > Hi1) IndexOutOfRange("array", i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) IndexOutOfRange("array", j, Lo2, Hi2);
    return Items[i - Lo1][j - Lo2];
  }
  const T& operator()(long i, long j) const { return const_cast<SpecArray2*>(this)->operator()(i, j); }
  void Fill(const T& v) {
    for (auto& row : Items)
      for (T& item : row) item = v;
  }
  // Row by row, the second index varying fastest.
  T* begin() { return &Items[0][0]; }
  T* end() { return begin() + Count1 * Count2; }
  const T* begin() const { return &Items[0][0]; }
  const T* end() const { return begin() + Count1 * Count2; }
};
