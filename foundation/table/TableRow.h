#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The cells of one table line with typed, checked access by column. Every accessor raises
// TableError for a missing column or a cell that does not convert.
class TableRow {
public:
    explicit            TableRow(std::span<const std::string> node) : node(node) {}

    std::size_t         Size() const { return node.size(); }
    const std::string&  Text(std::size_t column) const;
    int                 Int(std::size_t column) const;
    float               Float(std::size_t column) const;

    // A cell holding a list, split again; an empty cell gives an empty list, an empty element
    // takes elementDefault (an empty default makes an empty number element an error).
    std::vector<std::string> TextList(std::size_t column) const;
    std::vector<float>  FloatList(std::size_t column, std::string_view elementDefault = {}) const;

    // Raises TableError unless the line has at least count cells.
    void                Require(std::size_t count) const;

    // Conversions of single texts and list texts with the same error rules, for nested lists.
    static int          ToInt(std::string_view text, std::string_view what);
    static float        ToFloat(std::string_view text, std::string_view what);
    static std::vector<float> ToFloats(std::string_view list, std::string_view elementDefault, std::string_view what);

private:
    std::span<const std::string> node;
};

}  // namespace game
