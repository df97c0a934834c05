// A temporary folder that this process, and no other, takes for the user's desktop. The plug-in has
// no switch for where its settings lie; this keeps every test and demo apart from the real ones.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class PrivateDesktop : public TemporaryFolder {
public:
    // Throws if the system does not go along.
    PrivateDesktop();
    ~PrivateDesktop();

private:
    std::string user_key_;
};

}  // namespace standin
