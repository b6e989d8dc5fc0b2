/*
 * Reads a table in two stages: Scanner cuts the text into records, and Csv wraps them as rows that
 * know their header and their place in the file. A syntax error stops the scan but keeps the
 * finished records, and the error text stays in the Csv. Parse itself does not throw for it;
 * loadTable does, and it also keeps one parsed copy of each table for later calls.
 */
#include "game/foundation/Csv.h"

#include "engine/files/Files.h"
#include "game/game.h"

#include <cstdlib>

namespace belmivo {

namespace CSVParser {

namespace {

using Record = std::vector<std::string>;

/// Splits a text into records, byte by byte.
class Scanner {
public:
    explicit Scanner(std::string_view text) {
        for (const char byte : text) {
            if (state == Stopped)
                return;
            state = next(byte);
        }
        // False when the scan stopped early; Parse then leaves the header unset. An unclosed quote
        // still counts as reaching the end.
        reachedEnd = state != Stopped;
        if (state == Quoted) {
            error = "语法错误： 引号字段未闭合";
        } else if (state == Plain || state == AfterComma || state == AfterQuote) {
            // The last record may lack its line end. After a comma this adds an empty cell, so
            // "a," gives two cells.
            endCell(AfterReturn);
            endRecord();
        }
    }

    std::vector<Record> records;
    std::string error;
    bool reachedEnd = false;

private:
    enum State { RecordStart, Plain, Quoted, AfterComma, AfterQuote, AfterReturn, Stopped };

    State next(char byte) {
        // Inside quotes, commas and line ends are plain text. A quote may close the cell or begin
        // a doubled one, and the next byte decides.
        if (state == Quoted)
            return byte == '"' ? AfterQuote : append(byte, Quoted);
        if (state == AfterReturn)
            return byte == '\n' ? endRecord() : stop("语法错误： 行分隔用了回车 \\r。但未使用回车换行 \\r\\n ");
        // This must come before the test for '\r' below, which would turn an empty line into a
        // record with one empty cell.
        if (state == RecordStart && (byte == '\r' || byte == '\n'))
            return stop("语法错误：有空行");

        if (byte == ',')
            return endCell(AfterComma);
        if (byte == '\r')
            return endCell(AfterReturn);
        // A doubled quote stands for one: "a""b" reads as a"b. After a closing quote, only a
        // comma, a '\r' or another quote may follow.
        if (state == AfterQuote)
            return byte == '"' ? append(byte, Quoted)
                               : stop("语法错误： 转义字符 \" 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符");
        // A quote opens a quoted cell only at the cell's start; in the middle of a plain cell it
        // is kept as text.
        return byte == '"' && state != Plain ? Quoted : append(byte, Plain);
    }

    State append(char byte, State then) {
        cell += byte;
        return then;
    }
    State endCell(State then) {
        record.push_back(std::exchange(cell, {}));
        return then;
    }
    State endRecord() {
        records.push_back(std::exchange(record, {}));
        return RecordStart;
    }
    State stop(const char* message) {
        error = message;
        return Stopped;
    }

    State state = RecordStart;
    std::string cell;
    Record record;
};

// Reads the leading number and ignores what follows: "12x" gives 12, and "" gives 0.
int toInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

const std::string& Row::operator[](std::size_t column) const {
    if (column >= values.size())
        throw DataError(source, "can't return this value (doesn't exist)");
    return values[column];
}

int Row::intAt(std::size_t column) const {
    return toInt((*this)[column]);
}

float Row::floatAt(std::size_t column) const {
    return std::strtof((*this)[column].c_str(), nullptr);
}

std::vector<int> Row::intsAt(std::size_t column) const {
    std::vector<int> numbers;
    for (const std::string& piece : split((*this)[column], '|'))
        numbers.push_back(toInt(piece));
    return numbers;
}

// The copied rows still point to the other table's header, so they are turned to this one's;
// otherwise they would dangle once the other is gone.
Csv::Csv(const Csv& other) : rows(other.rows), header(other.header), error(other.error), file(other.file) {
    for (Row& row : rows)
        row.header = &header;
}

// A missing file becomes an empty text, which parses to no rows and no error. loadTable reports
// that case by its empty rows.
void Csv::Load(std::string_view name, std::string& text) {
    text = readAsset(name).value_or("");
}

void Csv::Parse(std::string_view name) {
    std::string text;
    Load(name, text);
    Scanner scanner(text);

    file = name;
    error = scanner.error;
    rows.clear();
    // The size before the push is the row's own index, so messages count the header as row 0.
    for (Record& record : scanner.records)
        rows.push_back({&header, std::move(record), fmt::format("{}, row {}", file, rows.size())});
    if (scanner.reachedEnd && !rows.empty())
        setHeader();
    if (!error.empty())
        logError("{}, row {}: {}", file, rows.size(), error);
}

void Csv::setHeader() {
    header = (*this)[0].values;
}

const Row& Csv::operator[](std::size_t index) const {
    if (index >= rows.size())
        throw DataError(fmt::format("{}, row {}", file, index), "can't return this row (doesn't exist)");
    return rows[index];
}

const Row* Csv::findRow(int id) const {
    // Starts below the header, whose first cell would read as 0 if it is a word and so match id 0.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].intAt(0) == id)
            return &rows[i];
    }
    return nullptr;
}

} // namespace CSVParser

const CSVParser::Csv& loadTable(std::string_view name) {
    // The name is parsed only when it is not stored yet. A malformed table stays stored with its
    // error, so later calls throw again.
    const auto& table = singleton<NameMap<CSVParser::Csv>>().try_emplace(std::string(name), name).first->second;
    if (!table.error.empty())
        throw DataError(name, fmt::format("row {} is malformed", table.size()));
    if (table.rows.empty())
        throw DataError(name, "the table is missing or empty");
    // A short last row is accepted when the file ends with a line feed. Without one, say 3 cells
    // under a header of 5, the file is taken to be truncated.
    if (table.rows.back().values.size() < table.header.size() && !requireAsset(name).ends_with('\n'))
        throw DataError(name, fmt::format("row {} is cut short", table.size() - 1));
    return table;
}

} // namespace belmivo
