/*
 * Runs the jobs whose fingerprint or outputs no longer match the ledger, then deletes what no
 * record lists any more. A run copies the old records of current jobs into a new ledger, marks the
 * due ones failed and saves it before any asset is touched. It then bakes in parallel, settles
 * clashes, removes leftovers and saves again, so a run that stops halfway is picked up by the
 * next. Workers fill the new ledger without a lock, because each assigns only its own job's
 * record; the report and the progress callback share a mutex.
 */
#include "core/Oven.h"

#include "core/Error.h"
#include "core/Parallel.h"
#include "core/Text.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace bake {
namespace {

struct Record {
    std::string stamp;
    std::vector<std::string> outputs;
};

/// The record of each job by its source. On disk, a line for each with tabs between source, stamp and outputs.
using Ledger = std::map<std::string, Record>;

// Can't equal a digest, which has only hexadecimal digits, so a job with this stamp is due on the
// next run.
constexpr const char* FailedStamp = "failed";

// Without a file the ledger is empty and every job counts as new. A line needs a source and a
// stamp to count, and may list no outputs.
Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    if (fs::exists(file))
        for (const std::string& line : split(readFile(file), '\n'))
            if (const auto fields = split(line, '\t'); fields.size() >= 2)
                ledger[fields[0]] = {fields[1], {fields.begin() + 2, fields.end()}};
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [source, record] : ledger) {
        text += source + '\t' + record.stamp;
        for (const std::string& output : record.outputs)
            text += '\t' + output;
        text += '\n';
    }
    writeFile(file, text);
}

/// Fingerprints of jobs' inputs and of the baker itself. Each file is read once, however many jobs share it.
class Stamps {
public:
    // Paths are hashed along with contents, so an input that is added, dropped or renamed changes
    // the stamp even if its bytes stay the same. A missing input adds a fixed word and does not
    // fail here.
    std::string of(const Job& job) {
        std::string all = baker;
        for (const fs::path& input : job.inputs) {
            std::string& known = files[input.string()];
            if (known.empty())
                known = fs::exists(input) ? digest(readFile(input)) : "missing";
            all += input.string() + known;
        }
        return digest(all);
    }

private:
    // The write time of the running program, so that a rebuilt baker bakes everything again.
    std::string baker = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    std::map<std::string, std::string> files;
};

// Returns the paths for the job's record. A file that already has the right bytes is left alone
// and keeps its modification time.
std::vector<std::string> store(const Outputs& outputs, const fs::path& assets) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : outputs) {
        if (!fs::exists(assets / path) || readFile(assets / path) != bytes)
            writeFile(assets / path, bytes);
        paths.push_back(path);
    }
    return paths;
}

/// Fails both of any two jobs that make the same file, so that the one which remains makes it again.
void rejectClashes(Ledger& ledger, BakeReport& report) {
    std::map<std::string, std::string> makers;
    for (auto& [source, record] : ledger)
        for (const std::string& output : record.outputs)
            if (const auto [maker, first] = makers.emplace(output, source); !first) {
                report.failures.push_back(fmt::format("{}: {} is also made by {}", source, output, maker->second));
                // The maker is already a key, so this lookup adds nothing to the map during the
                // walk. Both records keep their outputs, so the shared file is not removed as
                // stale.
                record.stamp = ledger[maker->second].stamp = FailedStamp;
            }
}

// Compares the outputs of all jobs together, so a file that has passed from one job to another
// stays.
void removeStaleOutputs(const Ledger& before, const Ledger& after, const fs::path& assets) {
    std::set<std::string> wanted;
    for (const auto& [source, record] : after)
        wanted.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [source, record] : before)
        for (const std::string& output : record.outputs)
            if (!wanted.contains(output))
                fs::remove(assets / output);
}

} // namespace

BakeReport bakeJobs(const Jobs& jobs, const fs::path& assets, const std::function<void(const std::string&)>& progress) {
    fs::create_directories(assets);
    // The folder must exist for canonical, which also drops a trailing slash: "out/assets/" gives
    // "assets.ledger" beside the folder, not a file inside it.
    const fs::path ledgerFile = fs::canonical(assets).concat(".ledger");
    const Ledger before = readLedger(ledgerFile);

    Ledger after;
    Stamps stamps;
    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : jobs) {
        // A new job gets an empty stamp here, which matches no digest, so it is due.
        Record& record = after[job.source];
        if (const auto earlier = before.find(job.source); earlier != before.end())
            record = earlier->second;
        const auto exists = [&](const std::string& output) { return fs::exists(assets / output); };
        if (std::string stamp = stamps.of(job); stamp != record.stamp || !std::ranges::all_of(record.outputs, exists)) {
            record.stamp = FailedStamp;
            due.emplace_back(&job, std::move(stamp));
        }
    }

    // Should this run be interrupted, the next must not trust what the due jobs left.
    Ledger meanwhile = after;
    // Sources already present are skipped, so this adds just the jobs that are gone. Their outputs
    // stay on record until they have been removed.
    meanwhile.insert(before.begin(), before.end());
    writeLedger(ledgerFile, meanwhile);

    BakeReport report;
    std::mutex reporting;
    inParallel(due.size(), [&](size_t index) {
        const auto& [job, stamp] = due[index];
        try {
            // The assignment comes last, so a job that throws keeps the failed stamp and its
            // earlier outputs.
            after.at(job->source) = {stamp, store(within(job->source.string(), job->make), assets)};
            const std::scoped_lock lock(reporting);
            progress(fmt::format("[{}/{}] {}", ++report.baked, due.size(), job->source.string()));
        } catch (const std::exception& fault) {
            const std::scoped_lock lock(reporting);
            report.failures.push_back(fault.what());
        }
    });

    rejectClashes(after, report);
    removeStaleOutputs(before, after, assets);
    writeLedger(ledgerFile, after);
    // Threads finish in varying order, and sorting gives the same report each time.
    std::ranges::sort(report.failures);
    return report;
}

} // namespace bake
