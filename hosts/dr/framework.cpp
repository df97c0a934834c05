// Dr: the plug-in's data folder.
#include "hosts/dr/framework.h"

#include "support/files.h"
#include "support/product.h"

namespace pelorin {

std::string DrFramework::data_directory() {
    const std::string parent = run_directory() + "\\main\\data";
    const std::string folder = parent + "\\" + product_name;
    ensure_folder(parent);
    ensure_folder(folder);
    return folder + "\\";
}

}  // namespace pelorin
