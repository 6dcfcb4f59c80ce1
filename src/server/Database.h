#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zt::server {

/// A statement broke a rule of the data, such as a trigger's; the text says which.
struct BrokenRule : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The server's one SQLite file. A statement that has returned is on the disk. Safe to share between threads.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;

    struct Row {
        std::vector<std::string> columns;
        const std::string& Text(std::size_t column) const { return columns.at(column); }
        std::int64_t Number(std::size_t column) const { return std::stoll(Text(column)); }
    };

    /// A statement's text. It can only be made from a literal, so outside values have to be bound.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Opens the file in `dataFolder`, creating both for their owner alone when they are missing.
    explicit Database(const std::filesystem::path& dataFolder);

    /// Runs one statement with its "?" bound to `arguments`. Throws `Busy` while another process holds the file, and
    /// `BrokenRule` when it breaks a constraint.
    std::vector<Row> Run(Sql sql, std::initializer_list<Argument> arguments = {});

private:
    void Check(int result) const;

    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace zt::server
