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
    // "s". A text holding a double quote or a line break has no form in the file: it is
    // refused, nothing is written, and refused() tells so from then on.
    RecordWriter& text(const std::string& s);
    RecordWriter& number(std::int64_t n);
    RecordWriter& boolean(bool b);
    void endRecord(); // CR LF
    const std::string& contents() const { return out_; }
    bool refused() const { return refused_; }

  private:
    void separate();
    std::string out_;
    bool fieldInRecord_ = false;
    bool refused_ = false;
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

// Whether the text has a form in the file: no double quote (the syntax has no escape for
// one) and no line break (it would end the line).
bool fitsRecordText(const std::string& s);

// Splits one line into fields.
std::vector<Field> splitRecord(const std::string& line);

// Strict whole-number parse of a field: optional minus, decimal digits only.
std::optional<std::int64_t> parseWhole(const std::string& s);
// #TRUE# / #FALSE#
std::optional<bool> parseBoolean(const std::string& s);

} // namespace platform
