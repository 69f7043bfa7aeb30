/*
 * Reads JSON into structs through their Fields methods and writes it back, with Coin nested in
 * Purse to cover lists and the paths in messages. One Fields method serves both directions, so the
 * order of its calls is the order of the written members. The save form takes an enumeration as a
 * number and tolerates absent or extra members, while the table form goes by names and rejects
 * those it doesn't know.
 */
#include "engine/records/Record.h"

#include "engine/base/Math.h"
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

enum class Metal { Iron, Gold };

struct Coin {
    Metal metal = Metal::Iron;
    int count = 1;

    void Fields(Record& record) {
        record.Field("metal", metal);
        record.Field("count", count);
        // Stands after the fields because it tests the count just read; a failure names the coin,
        // as in "coins[0]", and not the member.
        record.Require(count >= 0, "a count can't be negative");
    }
};

struct Purse {
    std::string owner;
    bool open = false;
    float weight = 0;
    std::int64_t serial = 0;
    DateTime made;
    Vec2 place;
    // Starts with one coin, so reading a list of two also shows that the list replaces this one
    // and isn't added to it.
    std::vector<Coin> coins = {Coin{}};

    void Fields(Record& record) {
        record.Field("owner", owner);
        record.Field("open", open);
        record.Field("weight", weight);
        record.Field("serial", serial);
        record.Field("made", made);
        record.Field("place", place);
        record.Field("coins", coins);
    }
};

template <class T>
std::string Failure(std::string_view json, Record::Form form) {
    try {
        T value;
        Record::FromJson(json, value, form);
        return "accepted";
    } catch (const RecordError& error) {
        // A syntax error carries a line above 0 and is reduced to it, which keeps the parser's own
        // wording out of the expectations. Other errors are compared by their full message.
        return error.line > 0 ? "line " + std::to_string(error.line) : error.what();
    }
}

TEST(Record, WritesBackWhatItReadInFieldOrder) {
    // The serial is 2^53 + 1, which a double can't hold, so it comes back intact only if it is
    // never read as one.
    const std::string json = R"({"owner":"\"兵\"","open":true,"weight":0.1,"serial":9007199254740993,)"
                             R"("made":"2026030109:25:50","place":{"x":1.5,"y":-2.0,"z":0.0},)"
                             R"("coins":[{"metal":1,"count":3},{"metal":0,"count":0}]})";
    Purse purse;
    Record::FromJson(json, purse);
    EXPECT_EQ(purse.coins.at(0).metal, Metal::Gold);
    EXPECT_EQ(Record::ToJson(purse), json);
}

TEST(Record, ASaveMayLackMembersOrHaveMore) {
    Coin coin;
    // The absent count keeps its default of 1, and the unknown "shine" is skipped together with
    // its list.
    Record::FromJson(R"({"metal":1,"shine":[2]})", coin);
    EXPECT_EQ(Record::ToJson(coin), R"({"metal":1,"count":1})");
}

TEST(Record, SaysWhereASaveIsWrong) {
    // 4294967297 is 2^32 + 1 and would wrap to a valid 1 in 32 bits, so the range must be checked
    // before narrowing.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"open\": tru\n}", "line 2"},
        {"[]", "expected an object"},
        {R"({"open":1})", "open: expected true or false"},
        {R"({"weight":1e60})", "weight: the number is too large"},
        {R"({"made":"soon"})", "made: expected a date"},
        {R"({"coins":{}})", "coins: expected a list"},
        {R"({"coins":[{},{"metal":2}]})", "coins[1].metal: not a value of its enumeration"},
        {R"({"coins":[{"count":1.5}]})", "coins[0].count: expected a whole number"},
        {R"({"coins":[{"count":4294967297}]})", "coins[0].count: the number is too large"},
        {R"({"coins":[{"count":-1}]})", "coins[0]: a count can't be negative"},
    };
    for (const auto& [json, failure] : cases) EXPECT_EQ(Failure<Purse>(json, Record::Form::Save), failure);
}

TEST(Record, ATableGoesByNamesAndKnowsThemAll) {
    using Change = std::map<Metal, Coin>;
    Change change;
    Record::FromJson(R"({"Gold":{"count":9},"Iron":{"metal":"Gold"}})", change, Record::Form::Table);
    EXPECT_EQ(change.at(Metal::Gold).count, 9);
    EXPECT_EQ(change.at(Metal::Iron).metal, Metal::Gold);

    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tin":{}})", R"(unknown name "Tin")"},
        {R"({"Gold":{"metal":"Tin"}})", R"(Gold.metal: unknown name "Tin")"},
        {R"({"Gold":{"cuont":1}})", R"(Gold: unknown member "cuont")"},
    };
    for (const auto& [json, failure] : cases) EXPECT_EQ(Failure<Change>(json, Record::Form::Table), failure);
}

}  // namespace
}  // namespace Engine
