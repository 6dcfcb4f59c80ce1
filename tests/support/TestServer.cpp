/*
 * Runs the server program as a child process and speaks to it as a client would. Launch starts the
 * program and reads its first line, from which Start learns the address; Stop signals the process
 * and reaps it. The session methods need a running server, log in over HTTP and trade the login's
 * credentials for a session id. A process of 0 means that no server is running.
 */
#include "support/TestServer.h"

#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

using nlohmann::json;

struct Child {
    pid_t process;
    std::string firstLine;
};

/// Starts the server program, which cannot outlive this one, and waits for its first line.
Child Launch(std::vector<std::string> arguments, const std::string& input) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("zentrope-server"));
    // One pointer more than there are arguments: the last stays null, which is how execv finds the
    // end of the list.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });

    std::array<int, 2> in{};
    std::array<int, 2> out{};
    // The pipe ends close by themselves when a child runs its program, while the copies dup2 makes
    // stay open. The input is written before anyone reads it, so it must fit into the pipe's
    // buffer.
    if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0 ||
        write(in[1], input.data(), input.size()) < 0) {
        throw Error("Cannot make pipes for the server.");
    }
    Child child{fork(), ""};
    if (child.process < 0) throw Error("Cannot start the server.");
    if (child.process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execv(pointers.front(), pointers.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the test
        // program.
        _exit(EXIT_FAILURE);
    }
    // This process must drop its own writing ends: the child sees the end of its input only then,
    // and the loop below would wait forever on a child that died without printing a line.
    for (const int end : {in[0], in[1], out[1]}) close(end);
    for (char c = 0; read(out[0], &c, 1) == 1 && c != '\n';) child.firstLine += c;
    close(out[0]);
    return child;
}

// Gives the raw wait status, which is 0 only for a normal exit with code 0. A death by signal
// gives another value.
int WaitFor(pid_t process) {
    int status = -1;
    waitpid(process, &status, 0);
    return status;
}

}  // namespace

TestServer::TestServer(std::vector<std::string> options) : options(std::move(options)) {
    Start();
}

TestServer::~TestServer() {
    if (process != 0) Stop(SIGTERM);
}

void TestServer::Start() {
    // Port 0 lets the system choose, so the address can differ after each start and must be read
    // again.
    std::vector<std::string> arguments = {"--listen",   "127.0.0.1:0", "--data-dir",
                                          DataFolder(), "--packages",  PackageFolder()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const Child child = Launch(arguments, "");
    // A server that exits early leaves an empty or different line.
    if (!child.firstLine.starts_with("listening on ")) throw Error("The server did not start.");
    process = child.process;
    address = Words(child.firstLine).back();
}

std::size_t TestServer::ResidentBytes() const {
    constexpr std::size_t kKilobyte = 1024;
    std::ifstream status(format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // "VmRSS:    5120 kB" gives 5120 * 1024 = 5242880: the conversion skips the blanks and
        // stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(line.find(':') + 1)) * kKilobyte;
    }
    throw Error("The server's memory cannot be read.");
}

int TestServer::Stop(int signal) {
    if (process == 0) throw Error("The server is not running.");
    kill(process, signal);
    // The process is set to 0 before the wait, so a second Stop throws and the destructor does not
    // signal an old process id.
    return WaitFor(std::exchange(process, 0));
}

bool TestServer::AddAccount(const std::string& name, const std::string& password) const {
    // The password goes in through standard input, not among the arguments.
    return WaitFor(Launch({"add-account", name, "--data-dir", DataFolder()}, password + "\n").process) == 0;
}

std::string TestServer::NewSession(const std::string& name) const {
    // The result is not looked at: a second session for the same name goes on to log in with the
    // same password.
    AddAccount(name, kSecret);
    return SessionFrom(
        format("loginAccount?username={}&hash={}", WebRequest::Escape(name), wire::PasswordDigest(kSecret)));
}

std::string TestServer::NewGameServiceSession(const std::string& name) const {
    Complete(WebRequest::Post(address + "GameJolt/Authentication/Register",
                              json{{"username", name}, {"token", kSecret}}.dump()));
    return SessionFrom(format("GameJolt/Authentication/Login?username={}&token={}", WebRequest::Escape(name),
                              WebRequest::Escape(kSecret)));
}

std::string TestServer::SessionFrom(const std::string& loginPath) const {
    // A refused login has no such field, and at() then throws instead of passing on an empty
    // credential.
    const json login = json::parse(Complete(WebRequest::Get(address + loginPath)).Text());
    const json body = {{"credentials", login.at("toSessionCreate")}, {"sIF", "Zentrope Application"}};
    return json::parse(Complete(WebRequest::Post(address + "createSession", body.dump())).Text()).at("sessionId");
}

WebRequest Complete(WebRequest request) {
    // The request is started here, so it must come in unstarted.
    request.Start();
    while (!request.IsDone()) WebRequest::WaitForAll(0.01f);
    return request;
}

}  // namespace zt
