#pragma once

/// The names of two saved tables, and a packaged item table of two rows, for tests of the table store.
namespace small_tables {

inline constexpr char ITEMS[] = "Item.csv";
inline constexpr char CONDITIONS[] = "Condition.csv";
inline constexpr char PACKAGED_ITEMS[] = "id,isGet,isUse\n1001,0,0\n1002,1,0";

}  // namespace small_tables
