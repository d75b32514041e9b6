/*
 * Wraps a CLI11 parser behind Impl, so the header does not pull the library in. The Add calls bind
 * flags to the caller's own variables, and Parse writes into them. CLI11 reads the environment for
 * options itself, while the variables of switches are read here once the parse has succeeded.
 */
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <vector>

namespace engine {

struct CommandLine::Impl {
    CLI::App app;
    struct Switch {
        bool* target;
        std::string env;
        CLI::Option* option;
    };
    // Points at the caller's bools, which must stay alive until Parse has run.
    std::vector<Switch> switches;
    Impl(std::string program, std::string description) : app(std::move(description), std::move(program)) {}
};

CommandLine::CommandLine(std::string program, std::string description)
    : impl_(std::make_unique<Impl>(std::move(program), std::move(description))) {
    impl_->app.set_help_flag("-h,--help", "Show this help and exit");
    impl_->app.get_formatter()->column_width(40);  // a flag, its value and its variable on one line
    impl_->app.footer("A flag given twice takes its last value; a flag overrides its environment variable.");
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& flag, const std::string& valueName, const std::string& help,
                            std::string& target, const std::string& envVar) {
    // The value's name shows in the help, with the variable, and in the error when the value is missing.
    // Given twice, the last one counts, as a script that appends a flag to a command line expects.
    impl_->app.add_option(flag, target, help)->type_name(valueName)->envname(envVar)->take_last();
}

void CommandLine::AddSwitch(const std::string& flag, const std::string& help, bool& target,
                            const std::string& envVar) {
    // CLI11 is not told of the variable, so its name goes into the help text by hand.
    CLI::Option* option = impl_->app.add_flag(flag, target, help + " (also " + envVar + "=1)");
    impl_->switches.push_back({&target, envVar, option});
}

void CommandLine::AddPositional(const std::string& name, const std::string& help, std::string& target) {
    impl_->app.add_option(name, target, help)->type_name("");
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    try {
        impl_->app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first, or asking for help
        // would come back as an Error.
        return {Outcome::HelpShown, impl_->app.help()};
    } catch (const CLI::ParseError& e) {
        return {Outcome::Error, e.what()};
    }
    for (const auto& s : impl_->switches) {
        if (s.option->count() > 0) continue;
        // An unset variable leaves the target as it was, while an empty one turns it off. The
        // match is case-sensitive, so "TRUE" is an error.
        if (const char* value = std::getenv(s.env.c_str())) {
            const std::string v = value;
            if (v == "1" || v == "true" || v == "yes") {
                *s.target = true;
            } else if (v == "0" || v == "false" || v == "no" || v.empty()) {
                *s.target = false;
            } else {
                return {Outcome::Error, s.env + ": expected 1 or 0, got \"" + v + "\""};
            }
        }
    }
    return {};
}

std::string CommandLine::Help() const {
    return impl_->app.help();
}

}  // namespace engine
