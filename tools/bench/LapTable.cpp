/*
 * Runs each pairing of the plan's tracks and difficulties as a child process, several at a time,
 * and gathers one result for each. The pairs wait in a queue; a successful start puts one into a
 * map keyed by process id, together with the pipe its output arrives on. The loop fills the free
 * places, blocks until a child ends, then takes that race out of the map, drains its pipe and
 * parses the text. A race that fails still leaves a result, and the list is sorted last because
 * children end in no fixed order.
 */
#include "LapTable.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>

#include "Race.h"

namespace bench {
namespace {

struct Running {
    int track = 0, difficulty = 0;
    int output = -1;  ///< The read end of the race's standard output.
};

/// Starts `program --race T --difficulty D ...` with its standard output on a pipe; -1 on failure.
pid_t Spawn(const TablePlan& plan, int track, int difficulty, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const Garage& g = plan.garage;
    const std::vector<std::string> args = {plan.program,
                                           "--race",
                                           std::to_string(track),
                                           "--difficulty",
                                           std::to_string(difficulty),
                                           "--limit",
                                           fmt::format("{}", plan.limit),
                                           "--seed",
                                           std::to_string(plan.seed),
                                           "--car",
                                           std::to_string(g.car),
                                           "--parts",
                                           fmt::format("{},{},{}", g.chassis, g.tyres, g.engine)};
    const pid_t pid = fork();
    if (pid == 0) {
        // The pipe's write end lives on as standard output, so both original descriptors can be
        // closed.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips flushing the stdio buffers copied from the
        // parent, which then records "exit-127".
        _exit(127);
    }
    // The parent drops its write end before the next fork, since ReadAll meets end of file only
    // once no process holds one.
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        return -1;
    }
    output = pipeEnds[0];
    return pid;
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

/// The result line of a race's output, or a result that says how the process ended without one.
RaceResult Collect(const Running& race, int status) {
    // Fields not set here keep their defaults, such as 0 for times and memory. A race that exits
    // with 0 but prints no readable result becomes "exit-0".
    RaceResult failed{.track = race.track, .difficulty = race.difficulty};
    failed.status = WIFSIGNALED(status) ? fmt::format("signal-{}", WTERMSIG(status))
                                        : fmt::format("exit-{}", WEXITSTATUS(status));
    return failed;
}

}  // namespace

std::vector<RaceResult> RunTable(const TablePlan& plan) {
    std::deque<std::pair<int, int>> waiting;
    for (int d : plan.difficulties)
        for (int t : plan.tracks) waiting.emplace_back(t, d);
    const size_t total = waiting.size();
    std::map<pid_t, Running> running;
    std::vector<RaceResult> results;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && static_cast<int>(running.size()) < std::max(1, plan.jobs)) {
            auto [track, difficulty] = waiting.front();
            waiting.pop_front();
            Running race{.track = track, .difficulty = difficulty};
            const pid_t pid = Spawn(plan, track, difficulty, race.output);
            if (pid < 0) {
                // This result counts in the progress number but prints no line: if the first of
                // three races cannot start, the next line begins [2/3].
                results.push_back({.track = track, .difficulty = difficulty, .status = "no-process"});
                continue;
            }
            running[pid] = race;
        }
        // Nothing runs here only if every remaining start failed; the queue is then empty too, and
        // the outer loop ends instead of waiting for a child.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto it = running.find(pid);
        if (it == running.end()) continue;
        const Running race = it->second;
        running.erase(it);
        // Read once the race has ended: its one line is far below a pipe's buffer.
        const std::string text = ReadAll(race.output);
        std::optional<RaceResult> result = ParseResult(text);
        // A parsed result counts only with exit code 0; a readable line from a process that then
        // crashed is dropped for its signal.
        results.push_back(result && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? *result
                                                                                  : Collect(race, status));
        const RaceResult& r = results.back();
        std::fprintf(stderr,
                     "[%zu/%zu] %s %s: %s, position %d, gap %+.2f s, %d de-slots, %.0f s of race in %.0f s\n",
                     results.size(), total, SceneOf(r.track).c_str(), kDifficultyNames[r.difficulty],
                     r.status.c_str(), r.position, r.gap, r.deslots, r.raceSeconds, r.wallSeconds);
    }
    std::sort(results.begin(), results.end(), [](const RaceResult& a, const RaceResult& b) {
        return std::pair(a.difficulty, a.track) < std::pair(b.difficulty, b.track);
    });
    return results;
}

}  // namespace bench
