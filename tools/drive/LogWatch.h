#pragma once
// The errors the game logs while it is driven, against those a script says will come
// (`expect log "TEXT"`): an expected error is answered, any other one is the script's to fail on.

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace drive {

class LogWatch {
public:
    /// Listens to the log until destroyed; one watch at a time.
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    struct Expected {
        std::string text;  ///< A part of the error's line.
        int line = 0;      ///< The script line that expects it.
    };
    /// The next error must contain `text`; `line` is the script's line that says so.
    void Expect(std::string text, int line);
    /// The next error logged since the last call that answers no expectation; expected ones are taken
    /// off in passing. None when every error so far is answered for.
    std::optional<std::string> NextUnexpected();
    /// Expectations no error has met yet, in order.
    const std::deque<Expected>& Pending() const { return expected_; }
    /// Counts every error so far as answered for and drops the expectations: a new script begins.
    void Forget();

    /// Every error logged while this watch lived.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
    size_t answered_ = 0;  ///< Errors already given out or matched.
    std::deque<Expected> expected_;
};

}  // namespace drive
