// Writes the shared state as one JSON object, for the runner's --dump.
#pragma once
#include <cstdio>
#include <string>

// The constructor opens the object and the destructor closes it, so every call must come while the
// dump lives; top-level keys go through Key, which tracks the first field.
class StateDump {
 public:
  explicit StateDump(std::FILE* out) : Out(out) { std::fputs("{", Out); }
  ~StateDump() { std::fputs("\n}\n", Out); }

  void Field(const char* name, double v);
  void Field(const char* name, const std::string& v);
  template <typename A>
  void Array(const char* name, const A& arr) {
    Key(name);
    std::fputs("[", Out);
    bool first = true;
    for (const auto& v : arr) {
      if (!first) std::fputs(",", Out);
      first = false;
      Value(v);
    }
    std::fputs("]", Out);
  }
  // A pool: one object per live slot, written by `writeSlot(dump, record)` with Member calls.
  template <typename A, typename Live, typename Writer>
  void Pool(const char* name, const A& arr, Live isLive, Writer writeSlot) {
    Key(name);
    std::fputs("[", Out);
    bool first = true;
    // Slot counts every record, live or not, so the written Slot is the record's index in arr:
    // with live records at 0 and 2, Slot 0 and Slot 2 appear.
    int slot = 0;
    for (const auto& rec : arr) {
      if (isLive(rec)) {
        std::fputs(first ? "\n  {" : ",\n  {", Out);
        first = false;
        std::fprintf(Out, "\"Slot\":%d", slot);
        InObject = true;
        writeSlot(*this, rec);
        InObject = false;
        std::fputs("}", Out);
      }
      ++slot;
    }
    std::fputs("]", Out);
  }
  // A table as one array per row: row r holds value(r, 0) .. value(r, columns - 1).
  template <typename Value>
  void Rows(const char* name, int rows, int columns, Value value) {
    Key(name);
    std::fputs("[", Out);
    for (int r = 0; r < rows; ++r) {
      std::fputs(r == 0 ? "[" : ",[", Out);
      for (int c = 0; c < columns; ++c) {
        if (c > 0) std::fputs(",", Out);
        // The this-> is needed because the template parameter Value hides the member function
        // Value.
        this->Value(value(r, c));
      }
      std::fputs("]", Out);
    }
    std::fputs("]", Out);
  }
  // Always writes a leading comma, because Pool has already written the object's Slot member;
  // outside a Pool slot that comma would break the JSON.
  void Member(const char* name, double v) {
    std::fprintf(Out, ",\"%s\":", name);
    Value(v);
  }
  template <typename A>
  void MemberArray(const char* name, const A& arr) {
    std::fprintf(Out, ",\"%s\":[", name);
    bool first = true;
    for (const auto& v : arr) {
      if (!first) std::fputs(",", Out);
      first = false;
      Value(v);
    }
    std::fputs("]", Out);
  }

 private:
  void Key(const char* name);
  void Value(double v);
  void Value(const std::string& v);
  std::FILE* Out;
  // Whether no top-level key has been written yet; Array, Pool and Rows keep their own
  // first-element flags.
  bool First = true;
  bool InObject = false;
};
