#pragma once
// Command-line flags, each also readable from an environment variable. Values arrive as text; the
// program checks them and names the bad one.

#include <memory>
#include <string>

namespace engine {

class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// A flag with a value, e.g. "--data-dir" "DIR"; `envVar` is read when the flag is absent.
    void AddOption(const std::string& flag, const std::string& valueName, const std::string& help,
                   std::string& target, const std::string& envVar);
    /// A flag without a value; the environment variable counts when it is "1", "true" or "yes".
    void AddSwitch(const std::string& flag, const std::string& help, bool& target, const std::string& envVar);
    /// An optional value without a flag, e.g. a script file.
    void AddPositional(const std::string& name, const std::string& help, std::string& target);

    enum class Outcome { Run, HelpShown, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        std::string message;  ///< The help text, or one line naming what was wrong.
    };
    Result Parse(int argc, const char* const* argv);
    std::string Help() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
