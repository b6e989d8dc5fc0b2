// The reader of the game's tables: comma-separated text with CR LF line ends and a header in row 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace belmivo {

namespace CSVParser {

/// A column that the row lacks throws DataError. A cell that is no number reads as 0.
struct Row {
    const std::vector<std::string>* header = nullptr;
    std::vector<std::string> values;
    std::string source; ///< the file and the row, for error messages

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    const std::string& operator[](std::size_t column) const;
    int intAt(std::size_t column) const;
    float floatAt(std::size_t column) const;
    /// The integers of a cell such as "1|2|30".
    std::vector<int> intsAt(std::size_t column) const;
};

class Csv {
public:
    /// A missing file gives no rows. A syntax error is logged and keeps the rows before it.
    explicit Csv(std::string_view name) { Parse(name); }
    Csv(const Csv& other);
    Csv& operator=(const Csv&) = delete;

    static void Load(std::string_view name, std::string& text);
    void Parse(std::string_view name);
    void setHeader();

    std::size_t size() const { return rows.size(); }
    /// Throws DataError.
    const Row& operator[](std::size_t index) const;
    /// The first row below the header whose first cell is this number, or null.
    const Row* findRow(int id) const;

    std::vector<Row> rows;
    std::vector<std::string> header;
    std::string error;

private:
    std::string file;
};

} // namespace CSVParser

/// A table that the game cannot do without, read once for each launch. Throws DataError when it is missing or
/// malformed.
const CSVParser::Csv& loadTable(std::string_view name);

} // namespace belmivo
