#pragma once
// Sequential text records, the format of the saved games: fields separated by commas,
// strings in double quotes, Booleans as #TRUE# / #FALSE#, numbers in plain decimal,
// each record ending with CR LF.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordWriter {
public:
    RecordWriter& text(const std::string& s);   // "s" (s must not hold a double quote)
    RecordWriter& number(std::int64_t n);
    RecordWriter& boolean(bool b);
    void endRecord();                           // CR LF
    const std::string& contents() const { return out_; }

private:
    void separate();
    std::string out_;
    bool fieldInRecord_ = false;
};

// A field as read back: the raw text (quotes removed for strings) and whether it was quoted.
struct Field {
    std::string text;
    bool quoted = false;
};

class RecordReader {
public:
    explicit RecordReader(std::string contents);
    // Reads the fields of the next line; nullopt at the end of the file.
    std::optional<std::vector<Field>> nextRecord();
    // Reads the next line as it stands (no field splitting); nullopt at the end.
    std::optional<std::string> nextLine();
    bool atEnd() const { return pos_ >= data_.size(); }

private:
    std::string data_;
    std::size_t pos_ = 0;
};

// Splits one line into fields.
std::vector<Field> splitRecord(const std::string& line);

// Strict whole-number parse of a field: optional minus, decimal digits only.
std::optional<std::int64_t> parseWhole(const std::string& s);
// #TRUE# / #FALSE#
std::optional<bool> parseBoolean(const std::string& s);

} // namespace platform
