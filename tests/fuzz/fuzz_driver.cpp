// A short, seeded fuzz run for CI, where no libFuzzer is linked: inputs grown
// from a harness's seed inputs and its dictionary (libFuzzer's own formats,
// so a long run with libFuzzer starts from the same place) by random
// mutations, each fed to the harness's LLVMFuzzerTestOneInput. The same
// seed feeds the same inputs, so a failure here is repeatable.
//
//   NAME_fuzz --runs N --seed S --corpus DIR --dict FILE
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::string;

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One dictionary entry, as libFuzzer writes them: name="text" or "text",
// with \\, \" and \xNN escapes.
bool ReadEntry(const std::string& line, Bytes& entry)
{
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) {
        return false;
    }
    entry.clear();
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
            entry += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else if (line[i] == '\\' && i + 1 < close) {
            entry += line[++i];
        } else {
            entry += line[i];
        }
    }
    return true;
}

std::vector<Bytes> ReadDictionary(const std::filesystem::path& path)
{
    std::vector<Bytes> entries;
    std::ifstream file(path);
    Bytes entry;
    for (std::string line; std::getline(file, line);) {
        if (ReadEntry(line, entry)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

class Mutator {
public:
    Mutator(std::uint32_t seed, std::vector<Bytes> dictionary) : random_(seed), dictionary_(std::move(dictionary)) {}

    // `input` changed in one to four places.
    Bytes Mutate(Bytes input)
    {
        for (std::size_t n = Below(4) + 1; n > 0; --n) {
            const std::size_t at = Below(input.size() + 1);
            switch (Below(6)) {
            case 0: input.insert(at, 1, static_cast<char>(Below(256))); break;
            case 1:
                if (at < input.size()) {
                    input[at] = static_cast<char>(static_cast<unsigned>(static_cast<unsigned char>(input[at])) ^
                                                  (1U << Below(8)));
                }
                break;
            case 2: input.erase(at, Below(8)); break;
            case 3: input.insert(at, input.substr(Below(input.size() + 1), Below(8))); break;
            default:
                if (!dictionary_.empty()) {
                    input.insert(at, dictionary_[Below(dictionary_.size())]);
                }
                break;
            }
        }
        return input;
    }

    std::size_t Below(std::size_t bound)
    {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

private:
    std::mt19937 random_;
    std::vector<Bytes> dictionary_;
};

}  // namespace

int main(int argc, char** argv)
{
    long runs = 1000;
    std::uint32_t seed = 1;
    std::filesystem::path corpus;
    std::filesystem::path dictionary;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--runs") {
            runs = std::strtol(value, nullptr, 10);
        } else if (flag == "--seed") {
            seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (flag == "--corpus") {
            corpus = value;
        } else if (flag == "--dict") {
            dictionary = value;
        }
    }
    std::vector<Bytes> pool{Bytes()};
    if (!corpus.empty()) {
        for (const auto& file : std::filesystem::directory_iterator(corpus)) {
            pool.push_back(ReadFile(file.path()));
        }
    }
    for (const Bytes& input : pool) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    Mutator mutator(seed, dictionary.empty() ? std::vector<Bytes>{} : ReadDictionary(dictionary));
    for (long run = 0; run < runs; ++run) {
        const Bytes input = mutator.Mutate(pool[mutator.Below(pool.size())]);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        // Inputs that differ from their parent grow the pool now and then,
        // so that changes build on each other as a fuzzer's corpus does.
        if (mutator.Below(8) == 0 && pool.size() < 4096) {
            pool.push_back(input);
        }
    }
    std::printf("%ld inputs, seed %u: no fault\n", runs, seed);
    return 0;
}
