/*
 * Makes a temporary folder for as long as the object lives, and runs installed programs in it,
 * each waited for before run() returns.
 */
#include "sound/Desk.h"

#include "core/Error.h"
#include "core/Text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

Desk::Desk() {
    // mkdtemp writes the real name over the X's in place.
    std::string pattern = fs::temp_directory_path() / "belmivo-sound-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make the folder {}", pattern);
    folder = pattern;
}

Desk::~Desk() {
    // Taking an error code keeps the removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Desk::run(const std::string& command) const {
    // There is no quoting, so no argument can hold a space. The pointers lead into `words`, which
    // must stay unchanged until the start.
    std::vector<std::string> words = split(command, ' ');
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    // Changes the folder of the child only, and before "log" is opened by its relative name.
    posix_spawn_file_actions_addchdir_np(&setUp, folder.c_str());
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, arguments[0], &setUp, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    if (failure != 0)
        throw Error("cannot start {}", words[0]);

    int status = -1;
    waitpid(process, &status, 0);
    std::string printed = trimmed(readFile(folder / "log"));
    if (status != 0)
        throw Error("{} failed: {}", words[0], printed);
    return printed;
}

} // namespace bake
