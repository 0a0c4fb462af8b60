/*
 * Saves a bool, a number and texts through the one LocalSaver of the process and checks that each
 * comes back with its own type.
 */
#include <gtest/gtest.h>

#include <string>

#include "Enum/EnumLocalSave.h"
#include "orvenda/util/LocalSaver.h"

namespace {

// The owners' first-run pattern: read, find nothing, write the default; the next read finds it.
TEST(LocalSaver, ValuesKeepTheTypeTheyWereSavedWith) {
  LocalSaver& saver = LocalSaver::instance();
  // The saver is shared by the whole process, so values left by earlier code would spoil the first
  // check.
  saver.clear();
  EXPECT_FALSE(saver.getValue(EnumLocalSave::APP_RATE).has_value());
  saver.save(EnumLocalSave::APP_RATE, false);
  saver.save(EnumLocalSave::PEN_COLOR, 1);
  saver.save(EnumLocalSave::COIN_RECORD, "200");
  // The key is built from parts and read back below as "time_3_25".
  saver.save(std::string("time_") + "3" + "_" + "25", std::string("1:05"));
  EXPECT_EQ(saver.getValue("APP_RATE"), rt::StoredValue(false));
  EXPECT_EQ(saver.getValue("PEN_COLOR"), rt::StoredValue(std::int64_t{1}));
  EXPECT_EQ(saver.getValue("COIN_RECORD"), rt::StoredValue(std::string("200")));
  // The record stays text in the store; storedNumber turns "200" into 200 on reading.
  EXPECT_EQ(rt::storedNumber(saver.getValue("COIN_RECORD")), 200);
  EXPECT_EQ(saver.getValue("time_3_25"), rt::StoredValue(std::string("1:05")));
  EXPECT_EQ(&saver, &LocalSaver::instance());
  saver.clear();
  EXPECT_FALSE(saver.getValue("PEN_COLOR").has_value());
}

}  // namespace
