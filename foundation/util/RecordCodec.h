#pragma once

#include "foundation/util/RecordReader.h"
#include "foundation/util/RecordWriter.h"
#include "foundation/util/SerializableRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

// The saved form of one record: magic, record id, version, payload length, payload. The caller's
// type decides what is built; data of another kind, of a newer version, cut short, edited or
// with bytes after it is refused with one log line.
class RecordCodec {
public:
    static constexpr std::uint32_t kMagic = RecordTag("GREC");

    template <SerializableRecord T>
    static std::vector<std::uint8_t> Encode(const T& record) {
        RecordWriter writer;
        writer.WriteUInt32(kMagic);
        writer.WriteUInt32(T::kRecordId);
        writer.Write(record);
        return writer.TakeBytes();
    }

    template <SerializableRecord T>
    static std::optional<T> Decode(std::span<const std::uint8_t> bytes) {
        RecordReader reader(bytes);
        T record{};
        if (ReadHeader(reader, T::kRecordId) && reader.Read(record) && CheckEnd(reader)) {
            return record;
        }
        LogFailure(T::kRecordId, reader.Error());
        return std::nullopt;
    }

    static void         LogFailure(std::uint32_t id, std::string_view reason);

private:
    static bool         ReadHeader(RecordReader& reader, std::uint32_t id);
    static bool         CheckEnd(RecordReader& reader);
};

}  // namespace game
