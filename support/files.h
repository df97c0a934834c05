// Files and well-known folders. Paths are in the system's code page, and folders come without a
// final backslash; one that cannot be found is the empty text.
#pragma once

#include <string>

namespace pelorin {

// The folder of the host's program.
std::string run_directory();
// The folder of the file that holds this code.
std::string own_directory();
std::string desktop_directory();

// Whether a file or a folder lies under the path.
bool path_exists(const std::string& path);
// Creates one level. True as well when something lies there already.
bool ensure_folder(const std::string& path);
bool delete_file(const std::string& path);

}  // namespace pelorin
