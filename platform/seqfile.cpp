/*
 * Writes and reads comma-separated records of quoted texts, whole numbers and #TRUE#/#FALSE#
 * booleans, each record ended by CR LF. RecordWriter builds the text in out_ and puts a comma
 * before each field but the first. RecordReader hands out lines, and splitRecord breaks one line
 * into fields, which parseWhole and parseBoolean then read.
 */
#include "seqfile.h"

namespace platform {

void RecordWriter::separate() {
    if (fieldInRecord_) out_ += ',';
    fieldInRecord_ = true;
}

bool fitsRecordText(const std::string& s) {
    return s.find_first_of("\"\r\n") == std::string::npos;
}

RecordWriter& RecordWriter::text(const std::string& s) {
    // A text holding a quote or a line break could not be read back, so it is dropped and refused_
    // is set; the chain of calls carries on.
    if (!fitsRecordText(s)) {
        refused_ = true;
        return *this;
    }
    separate();
    out_ += '"';
    out_ += s;
    out_ += '"';
    return *this;
}

RecordWriter& RecordWriter::number(std::int64_t n) {
    separate();
    out_ += std::to_string(n);
    return *this;
}

RecordWriter& RecordWriter::boolean(bool b) {
    separate();
    out_ += b ? "#TRUE#" : "#FALSE#";
    return *this;
}

void RecordWriter::endRecord() {
    out_ += "\r\n";
    fieldInRecord_ = false;
}

RecordReader::RecordReader(std::string contents) : data_(std::move(contents)) {}

std::optional<std::string> RecordReader::nextLine() {
    if (pos_ >= data_.size()) return std::nullopt;
    std::size_t end = data_.find('\n', pos_);
    std::string line;
    if (end == std::string::npos) {
        line = data_.substr(pos_);
        pos_ = data_.size();
    } else {
        line = data_.substr(pos_, end - pos_);
        pos_ = end + 1;
    }
    // Lines ending in CR LF or in LF alone both come out without their ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::vector<Field>> RecordReader::nextRecord() {
    auto line = nextLine();
    if (!line) return std::nullopt;
    return splitRecord(*line);
}

std::vector<Field> splitRecord(const std::string& line) {
    std::vector<Field> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // An empty line has no fields, while a line of spaces has one empty field.
    if (n == 0) return fields;
    for (;;) {
        Field f;
        while (i < n && line[i] == ' ')
            ++i;
        if (i < n && line[i] == '"') {
            f.quoted = true;
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                f.text = line.substr(i + 1);
                i = n;
            } else {
                f.text = line.substr(i + 1, close - i - 1);
                i = close + 1;
            }
            while (i < n && line[i] != ',')
                ++i; // anything after the closing quote is dropped
        } else {
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string::npos ? n : comma;
            f.text = line.substr(i, end - i);
            // Unquoted fields lose spaces on both sides: " 12 ,x" gives "12" first.
            while (!f.text.empty() && f.text.back() == ' ')
                f.text.pop_back();
            i = end;
        }
        fields.push_back(std::move(f));
        if (i >= n) break;
        ++i; // the comma
        // A trailing comma means an empty last field: "1," gives two fields.
        if (i == n) {
            fields.push_back(Field{});
            break;
        }
    }
    return fields;
}

std::optional<std::int64_t> parseWhole(const std::string& s) {
    if (s.empty() || s.size() > 20) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i >= s.size()) return std::nullopt;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        // This is checked before multiplying, so v * 10 + 9 never passes INT64_MAX; the size cap
        // of 20 bounds the loop.
        if (v > (INT64_MAX - 9) / 10) return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

std::optional<bool> parseBoolean(const std::string& s) {
    if (s == "#TRUE#") return true;
    if (s == "#FALSE#") return false;
    return std::nullopt;
}

} // namespace platform
