// Reading a specification costs a small multiple of its text, whatever the
// text carries that the specification does not hold. Heap bytes are counted
// by replacing operator new for this test binary.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string>

#include "json/json.h"
#include "scan/spec.h"
#include "support/raw_heap.h"

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

}  // namespace

void* test_heap_allocate(std::size_t size, std::size_t align) {
  void* p = raw_heap_allocate(size, align);
  if (!p) return nullptr;
  std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return p;
}

[[gnu::noinline]] void test_heap_release(void* p) {
  if (!p) return;
  g_live.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

#include "support/replace_new.inc"

namespace tolvex::screener {
namespace {

// Peak heap bytes held during `read`, above those held before it.
template <class F>
std::size_t peak_during(F read) {
  const std::size_t before = g_live.load();
  g_peak.store(before);
  read();
  return g_peak.load() - before;
}

std::string repeated(std::string_view piece, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + piece.size());
  while (out.size() < bytes) out += piece;
  return out;
}

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view p : pieces) out += p;
  return out;
}

constexpr std::size_t kBig = 8'000'000;

// Documents of about 8 MB: what is stepped over costs nothing, what is
// held costs what the specification holds.
TEST(DocumentMemory, ReadingStaysWithinTenTimesTheText) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string zeros = joined({"[", repeated("0,", kBig), "0]"});
  const Case cases[] = {
      {"ignored top-level array",
       joined({R"({"universe":["A"],"x":)", zeros, R"(,"condition":["all",[]]})"})},
      {"ignored member deep in the tree",
       joined({R"({"universe":["A"],"condition":["not",{"type":"any","conditions":[],"x":)", zeros,
               "}]}"})},
      {"ignored object members", joined({R"({"universe":["A"],"condition":["all",[]],"x":{)",
                                         repeated(R"("a":0,)", kBig), R"("b":0}})"})},
      {"long universe",
       joined({R"({"universe":[)", repeated(R"("A",)", kBig), R"("B"],"condition":["all",[]]})"})},
      {"long condition list", joined({R"({"universe":["A"],"condition":["all",[)",
                                      repeated(R"(["any",[]],)", kBig), R"(["all",[]]]]})"})},
      {"long parameter list", joined({R"({"universe":["A"],"condition":["cmp",["indicator","Sma",)",
                                      zeros, R"(],"gt",["const",1]]})"})},
  };
  for (const Case& c : cases) {
    bool ok = false;
    const std::size_t strict = peak_during([&] { ok = parse_spec_text(c.text).ok(); });
    EXPECT_TRUE(ok) << c.what;
    EXPECT_LE(strict, 10 * c.text.size()) << c.what;
    const std::size_t generic = peak_during([&] { ok = spec_from_text(c.text).ok(); });
    EXPECT_TRUE(ok) << c.what;
    EXPECT_LE(generic, 10 * c.text.size()) << c.what;
  }
}

// A command's outline holds a few words per top-level member, however many
// there are.
TEST(DocumentMemory, OutlineOfManyMembersStaysWithinTenTimesTheText) {
  const std::string text =
      joined({R"({"cmd":"evaluate",)", repeated(R"("a":0,)", kBig), R"("b":0})"});
  const std::size_t peak = peak_during([&] {
    auto outline = json::outline(text);
    ASSERT_TRUE(outline.ok());
    EXPECT_NE(outline->find("cmd"), nullptr);
  });
  EXPECT_LE(peak, 10 * text.size());
}

}  // namespace
}  // namespace tolvex::screener
