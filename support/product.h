// The name under which the plug-in presents itself, and which its folders take.
#pragma once

namespace pelorin {

inline constexpr char product_name[] = "Pelorin云端";

}  // namespace pelorin
