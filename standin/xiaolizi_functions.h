// The stand-in for Xiaolizi's functions, which a plug-in finds by name in a list of addresses.
#pragma once

#include <string>

namespace standin {

inline constexpr char xiaolizi_key[] = "key";

std::string xiaolizi_function_list();

}  // namespace standin
