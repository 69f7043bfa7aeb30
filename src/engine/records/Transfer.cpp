/*
 * Gives points and dates their JSON form: a point goes through a local record of references, a
 * date through text that is parsed back on reading.
 */
#include "engine/platform/DateTime.h"
#include "engine/records/Record.h"

namespace Engine {
namespace {

struct Point {
    Vec2& point;

    void Fields(Record& record) {
        record.Field("x", point.x);
        record.Field("y", point.y);
        // A local stands in for z, so whatever is read into it is dropped.
        float z = 0;
        record.Field("z", z);
    }
};

}  // namespace

void Transfer(Record& record, Vec2& point) {
    Point fields{point};
    record.Value(fields);
}

void Transfer(Record& record, DateTime& time) {
    const std::string_view pattern = record.IsTable() ? DateTime::kReadableFormat : DateTime::kSaveFormat;
    std::string text = time.ToString(pattern);
    record.Value(text);
    if (!record.IsReading()) return;
    const std::optional<DateTime> parsed = DateTime::Parse(text, pattern);
    // Throws on a failed parse, so the dereference below always has a value.
    record.Require(parsed.has_value(), "expected a date");
    time = *parsed;
}

}  // namespace Engine
