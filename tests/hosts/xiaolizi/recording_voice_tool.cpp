// Stands in for every voice tool. It adds a line to calls.txt in its own folder: the name of its
// file, then its arguments as a program sees them, each behind a bar. It then copies the first file
// among its arguments to the last one and appends a plus sign; an input without content gives no
// output.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int count, char** arguments) {
    char own_path[MAX_PATH];
    GetModuleFileNameA(nullptr, own_path, MAX_PATH);
    char* const name = std::strrchr(own_path, '\\') + 1;

    std::ofstream calls(std::string(own_path, name) + "calls.txt", std::ios::app);
    calls << name;
    std::vector<std::string> files;
    for (int i = 1; i < count; ++i) {
        calls << '|' << arguments[i];
        if (std::strchr(arguments[i], '\\')) files.push_back(arguments[i]);
    }
    calls << '\n';

    if (files.size() != 2) return 1;
    std::ifstream input(files[0], std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(input), {});
    if (content.empty()) return 1;
    std::ofstream(files[1], std::ios::binary) << content << '+';
}
