// The scenario player behind `layerhost`: a host on a resource pack, the feature layer in it,
// and a script played line by line against them (the command language is docs/scenarios.md).
//
// Start-up (the loader over the pack's module list) runs lazily, just before the first command
// that is not host state, so that host state given first (`version`, `hero` ...) is in place
// when the modules load.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Host;
class Layer;
class ZUNode;

class Scenario {
public:
    // Exit statuses of a run.
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;     // a check failed (or a touch or call could not happen)
    static constexpr int kMalformed = 2;  // a line could not be read (or no resource pack)

    // Script: the first failed check or malformed line ends the run.
    // Interactive: everything is reported and the session goes on to the end of its input.
    enum class Mode { Script, Interactive };

    // A host on the resource pack at `resourceDir` and a layer not yet started. Everything the
    // run prints (requests sent, host trace, dumps, failures) goes to `out`.
    // Throws std::runtime_error when `resourceDir` is no folder.
    Scenario(std::ostream& out, const std::string& resourceDir);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Plays every line of `in` and returns the exit status. In interactive mode the status is
    // the worst outcome seen. Start-up has run by the time it returns.
    int play(std::istream& in, Mode mode = Mode::Script);
    int playText(const std::string& script, Mode mode = Mode::Script);

    Host& host();
    Layer& layer();
    bool started() const;

    // What a line makes the player or the server do, told just before it happens (for tools that
    // record a run, such as the fuzzers' seed converter). Lines that fail before acting tell nothing.
    struct Action {
        enum class Kind { Call, Press, Select, Page, Type, Reply, SubMessage, Wire, Tick, Drag, Outside };
        Kind kind = Kind::Call;
        std::string name;                  // Call: the function
        std::shared_ptr<ZUNode> node;      // Press, Select, Page, Type, Drag: the node at the path, or null
        int index = 0;                     // Select, Page: the item or page
        std::string text;                  // Type: the text
        uint32_t target = 0;               // Reply: the message type; SubMessage: the id; Outside: the window's tag
        std::vector<uint8_t> bytes;        // Reply, SubMessage, Call: the body; Wire: the bytes
        double seconds = 0;                // Tick
        double x = 0, y = 0;               // Drag: the drop point, in points of the running scene
    };
    void setActionObserver(std::function<void(const Action&)> observer);

private:
    struct Player;
    std::unique_ptr<Player> m_player;
};

// `layerhost [--resources DIR] [SCENARIO]`; with no scenario, commands come from standard input.
int layerhostMain(int argc, char** argv);
