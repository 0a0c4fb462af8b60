/*
 * Looks up a function in the C library and calls it, then checks that success leaves no trace
 * while a missing function or library gives a false result and a trace line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/loader/SharedLibrary.h"
#include "support/TraceCapture.h"

namespace {

TEST(SharedLibrary, FindsWhatALoadedLibraryHasAndTracesWhatCannotBeHad) {
  TraceCapture traces;
  const auto libc = rt::SharedLibrary::open("libc.so.6");
  ASSERT_TRUE(libc);
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(libc->find("strlen", length));
  EXPECT_EQ(length("seven"), 5u);
  EXPECT_TRUE(traces.lines.empty());

  EXPECT_FALSE(libc->find("quizcube_no_such_function", length));
  // The pointer still held strlen from the lookup above, so null here shows that a failed find
  // clears it.
  EXPECT_EQ(length, nullptr);
  EXPECT_TRUE(traces.has("libc.so.6 has no quizcube_no_such_function"));

  EXPECT_FALSE(rt::SharedLibrary::open("libquizcube-no-such-library.so.0"));
  EXPECT_TRUE(traces.has("cannot load libquizcube-no-such-library.so.0"));
}

}  // namespace
