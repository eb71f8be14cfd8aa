// A record's fields: any text stored into a field comes back cut to the width and
// stripped of outer spaces; fields never spill into each other.
#include "ansicodec.h"
#include "require.h"
#include "testrecord.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int field = 1 + data[0] % TestRecord::FieldCount;
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    // Whole records: bytes in, the same bytes out.
    if (rest.size() == TestRecord::RecordLength) {
        TestRecord r;
        require(r.setBytes(rest), "a record takes exactly 1382 bytes");
        require(r.bytes() == rest, "a record keeps its bytes");
        return 0;
    }

    const QString text = AnsiCodec::decode(rest);
    TestRecord record;
    record.setField(field, text);
    const int width = TestRecord::fieldWidth(field);
    require(record.rawField(field).size() == width, "a field is exactly its width");
    const QString cut = text.left(width);
    require(record.field(field) == stripSpaces(cut), "a field gives back its cut text without outer spaces");
    for (int other = 1; other <= TestRecord::FieldCount; ++other) {
        if (other != field)
            require(record.field(other).isEmpty(), "setting one field leaves the others blank");
    }
    const QByteArray encoded = AnsiCodec::encode(text);
    require(AnsiCodec::decode(encoded) == text || !AnsiCodec::canEncode(text), "code page 1252 round trip");
    return 0;
}
