#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A line that does not fit its table's layout. Raised by the row readers, caught by the table
// reader, which ends that table there and keeps the rows read before.
class TableError : public std::runtime_error {
public:
    explicit            TableError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace game
