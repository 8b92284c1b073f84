/*
 * Tests the translation between save files and records in both directions, without a game or a
 * disk. Many checks decode a text and encode the result again, since the output must be complete,
 * within range and free of damage whatever the input was. Values that are merely incomplete or
 * oddly written are accepted silently; others are mended and reported as damage. The last test
 * covers blanking the access token in raw text, which must work even where the text cannot be
 * parsed.
 */
#include "frame/save_format.h"

#include <gmock/gmock.h>

#include <set>

#include "frame/random.h"

namespace wobble {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int64_t kNow = 1'700'000'000;

// The old text goes along as the second argument, so that fields the record does not know, such as
// zz or note, survive.
std::string resaved(const std::string& file) {
  return encodeSave(decodeSave(file, kNow).record, file);
}

TEST(SaveFormat, ANewRecordHasExactlyThisForm) {
  // The file lists its keys in text order, with level_10 before level_2; the set sorts them the
  // same way.
  std::set<std::string> levelKeys;
  for (int level = 1; level <= 76; ++level) levelKeys.insert("level_" + std::to_string(level));
  std::string levels;
  for (const std::string& key : levelKeys) levels += '"' + key + R"(":{"isTaskFinish":false,"passStarNum":0},)";

  // An empty file gives the defaults, with both times set to kNow. isBuyLibao and firstLogin do
  // not appear in a new record.
  EXPECT_EQ(resaved(""),
            R"({"Energy":25,"LastRemainTime":1700000000,"LastaddEnergyTime":1700000000,"accessToken":"0",)"
            R"("appraise":0,"award":1,"current_level":1,"goldCount":10,)"
            R"("gotClothing":[false,false,false,false,false,false,false,false,false,false,false,false],)"
            R"("growthSubstanceCount":0,"islog":0,"keyAccessToken":"","keyExpiresIn":"","keyUid":"",)" +
                levels +
                R"("meihuoCount":0,"meihuoTestCount":0,"music":true,)"
                R"("openClothing":[true,true,true,true,true,true,true,true,true,true,true,false],)"
                R"("pass11Appraise":0,"pass16Appraise":0,"qinadao":{"count":0,"day":0,"month":0,"year":0},)"
                R"("qinadaoAward":[false,false,false,false,false,false,false,false,false,false],)"
                R"("skipLevelCount":0,"sound":true,"speedUpCount":0,"strengthenCount":0,"uid":"0",)"
                R"("usingClothingNo":0,"wechatAward":1})");
}

TEST(SaveFormat, ValuesAreKeptCompletedOrMended) {
  struct Case {
    std::string file, saved;
    bool isDamaged;
  };
  // The first group is accepted: short lists are filled up from the defaults and surplus entries
  // stay. In the second group numbers out of range go to the nearest limit, as 99 to 76 or -3 to
  // 0, and unusable values give way to defaults. A text with two million characters of padding or
  // 200,000 nested brackets is refused as a whole, so even its sound goldCount is lost.
  const std::vector<Case> cases{
      {" \r\n\t", R"("Energy":25,)", false},
      {R"({ "sound": false })", R"("sound":false,)", false},
      {R"({"goldCount":false})", R"("goldCount":10,)", false},
      {R"({"goldCount":"1250"})", R"("goldCount":1250,)", false},
      {R"({"goldCount":98765432109876})", R"("goldCount":98765432109876,)", false},
      {R"({"firstLogin":false,"isBuyLibao":true})", R"("firstLogin":false,)", false},
      {R"({"level_3":{"isTaskFinish":true,"note":1}})", R"("level_3":{"isTaskFinish":true,"note":1,"passStarNum":0})",
       false},
      {R"({"openClothing":[false]})", R"("openClothing":[false,true,true,true,true,true,true,true,true,true,true,f)",
       false},
      {R"({"qinadaoAward":[true]})", "[true,false,false,false,false,false,false,false,false,false],", false},
      {R"({"qinadaoAward":[true,true,true,true,true,true,true,true,true,true,false,true]})", "true,false,true]", false},
      {R"({"keyExpiresIn":3600})", R"("keyExpiresIn":3600,)", false},
      {R"({"keyExpiresIn":{"in":[1]}})", R"("keyExpiresIn":{"in":[1]},)", false},
      {R"({"zz":{"b":0.30000000000000004,"a":{},"B":2.0}})", R"("zz":{"B":2,"a":[],"b":0.3}})", false},
      {R"({"keyUid":"\"\\\/\n\r\t\b\f\u001F\u679c"})", R"("keyUid":"\"\\/\n\r\t\b\f\u001f果",)", false},
      {R"({"keyAccessToken":"secret"})", R"("keyAccessToken":"",)", false},

      {R"({"goldCount":"lots"})", R"("goldCount":10,)", true},
      {R"({"goldCount":"nan"})", R"("goldCount":10,)", true},
      {R"({"Energy":-3})", R"("Energy":0,)", true},
      {R"({"Energy":1e300})", R"("Energy":1e+18,)", true},
      {R"({"current_level":99})", R"("current_level":76,)", true},
      {R"({"current_level":4.5})", R"("current_level":4,)", true},
      {R"({"usingClothingNo":12})", R"("usingClothingNo":11,)", true},
      {R"({"sound":0})", R"("sound":true,)", true},
      {R"({"isBuyLibao":"yes"})", R"("growthSubstanceCount":0,"islog")", true},
      {R"({"level_2":{"passStarNum":7}})", R"("level_2":{"isTaskFinish":false,"passStarNum":3})", true},
      {R"({"qinadao":5})", R"("qinadao":{"count":0,"day":0,"month":0,"year":0})", true},
      {R"({"gotClothing":[1,true]})", R"("gotClothing":[false,true,false,)", true},
      {R"({"uid":"../../.bashrc"})", R"("uid":"0",)", true},
      {R"([{"goldCount":500}])", R"("goldCount":10,)", true},
      {R"({"goldCount":500,"pad":")" + std::string(2'000'000, 'x') + "\"}", R"("goldCount":10,)", true},
      {R"({"goldCount":500,"deep":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
       R"("goldCount":10,)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 80));
    const std::string saved = resaved(c.file);
    EXPECT_THAT(saved, HasSubstr(c.saved));
    EXPECT_EQ(decodeSave(c.file, kNow).isDamaged, c.isDamaged);
    // Mending happens once: what was saved is sound for the next start.
    EXPECT_FALSE(decodeSave(saved, kNow).isDamaged);
  }
}

TEST(SaveFormat, ATextThatIsNotUtf8DoesNotCostTheRecord) {
  // The byte 0xff occurs in no UTF-8 text, so encoding has to deal with it instead of failing or
  // writing an unreadable file.
  const DecodedSave save = decodeSave(encodeSave({.goldCount = 777, .keyUid = "a\xff"}), kNow);
  EXPECT_FALSE(save.isDamaged);
  EXPECT_EQ(save.record.goldCount, 777);
}

TEST(SaveFormat, WhateverAGarbledFileHoldsItIsSavedAsASoundOne) {
  const std::string good = encodeSave({.current_level = 40, .qinadao = {3, 24, 2, 29}, .firstLogin = false});
  const std::string_view scraps = "0123456789-.e\"{}[],: \xff";
  Random random(1);
  for (int round = 0; round < 500; ++round) {
    std::string file = good;
    for (int hits = random.pick(3); hits > 0; --hits) {
      // Aims at digits, which occur in values and level names alike; when none follows the chosen
      // place, min turns npos into the end of the file.
      const size_t digit = file.find_first_of("0123456789", random.pick(static_cast<int>(file.size())) - 1);
      file.insert(std::min(digit, file.size()), random.pick(3), scraps[random.pick(std::ssize(scraps)) - 1]);
    }
    const std::string saved = resaved(file);
    ASSERT_FALSE(decodeSave(saved, kNow).isDamaged) << file;
    ASSERT_EQ(resaved(saved), saved) << file;
  }
}

TEST(SaveFormat, TheTokenIsBlankedAndTheRestKept) {
  // The value may hold escaped quotes, commas and braces, be a list or a number, or stand without
  // quotes; the text around it must stay as it was, spaces included.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"keyAccessToken":"se,c}\"ret","b":2})", R"({"keyAccessToken":"","b":2})"},
      {R"({"keyAccessToken" : ["secret",{"x":1}]})", R"({"keyAccessToken" : ""})"},
      {R"({keyAccessToken:secret,"o":{"keyAccessToken":12}})", R"({keyAccessToken:"","o":{"keyAccessToken":""}})"},
      {"no token here", "no token here"},
  };
  for (const auto& [file, blanked] : cases) EXPECT_EQ(withoutAccessToken(file), blanked);

  const std::string whole = R"({"a":1,"keyAccessToken":"ZZZ\"ZZZ","b":2})";
  // Cuts the text at every length, also inside the escaped quote. Z occurs in the token alone, so
  // a single one left over is a leak.
  for (size_t length = 0; length <= whole.size(); ++length) {
    EXPECT_THAT(withoutAccessToken(whole.substr(0, length)), Not(HasSubstr("Z")));
  }
}

}  // namespace
}  // namespace wobble
