/*
 * Checks that the shared layout cache returns the same object for the same arguments and a new one
 * after a font is registered. The order matters: the first lookups need the family to be unknown
 * still. The font registry is shared too, so the test uses a family name of its own.
 */
#include "runtime/text/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/FontRegistry.h"

namespace {

TEST(TextLayoutCacheTest, ATextIsLaidOutOnceUntilTheFontsChange) {
  auto& cache = rt::TextLayoutCache::instance();
  const auto first = cache.get("1234", "CacheNumbers", 30, false, false, 0);
  EXPECT_EQ(cache.get("1234", "CacheNumbers", 30, false, false, 0), first);
  EXPECT_EQ(first->face()->familyName(), rt::FontRegistry::kDefaultFamily);

  // Every argument is part of what is cached.
  EXPECT_NE(cache.get("1234", "CacheNumbers", 31, false, false, 0), first);
  EXPECT_NE(cache.get("1234", "CacheNumbers", 30, true, false, 0), first);
  EXPECT_NE(cache.get("1234", "CacheNumbers", 30, false, true, 0), first);
  EXPECT_NE(cache.get("1234", "CacheNumbers", 30, false, false, 10), first);
  EXPECT_NE(cache.get("12345", "CacheNumbers", 30, false, false, 0), first);

  ASSERT_TRUE(rt::FontRegistry::instance().registerFile(
      "CacheNumbers", std::string(KV_SOURCE_DIR) + "/resource/fonts/CifrolaNumberFont.ttf"));
  const auto after = cache.get("1234", "CacheNumbers", 30, false, false, 0);
  // The arguments are unchanged, so only the registration can have made the old layout stale.
  EXPECT_NE(after, first);
  EXPECT_EQ(after->face()->familyName(), "Comfortaa");
}

}  // namespace
