#include "support/claim.h"

#include <cstdint>
#include <string>

namespace pelorin {
namespace {

// An object's name is short and holds no backslash, so it takes a hash (FNV-1a). Other versions of
// the plug-in must arrive at the same name. It is global, as a user can be logged on twice.
std::string object_name(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return "Global\\Pelorin-" + std::to_string(hash);
}

}  // namespace

// Whoever creates the object has the claim. Unlike owning a mutex, that is not tied to a thread.
Handle try_claim(std::string_view name) {
    const std::string object = object_name(name);
    SetLastError(ERROR_SUCCESS);
    Handle claim(CreateMutexA(nullptr, FALSE, object.c_str()));
    if (GetLastError() == ERROR_ALREADY_EXISTS) claim.reset();
    return claim;
}

}  // namespace pelorin
