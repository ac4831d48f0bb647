#include "run_command.h"
#include "shell.h"

namespace kyr2test {

FILE* OpenShellPipe(const std::string& command) {
    // cmd /c drops the first and the last quote of a line that starts with
    // one; the outer pair keeps the command's own quotes as written. Read as
    // text, the console's "\r\n" line ends come back as "\n", as on POSIX.
    return _popen(("\"" + command + "\"").c_str(), "rt");
}

int CloseShellPipe(FILE* pipe) {
    return _pclose(pipe);
}

// A Windows path cannot hold a double quote, so none needs escaping; but the
// backslashes that end one (a folder's "C:\dir\") would escape the closing
// quote as the program reads its arguments, unless each is doubled.
std::string QuotedPath(const std::string& path) {
    const size_t kept = path.find_last_not_of('\\') + 1;
    return "\"" + path + std::string(path.size() - kept, '\\') + "\"";
}

}  // namespace kyr2test
