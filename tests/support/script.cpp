/*
 * Plays the user of the program from a list of steps. While the event loop runs, a ScriptedUser
 * meets requests for events, dialog entries and file names with the next step, which must be of
 * the wanted type, and first runs the probes that stand before it. One index moves through the
 * list, so a request out of order throws.
 */
#include "support/script.h"

#include <QByteArray>
#include <stdexcept>

#include "app/shell.h"
#include "records/results.h"
#include "resources/mainwindow.h"
#include "world/mapblock.h"
#include "world/random.h"

namespace quellborian {
namespace {

// Registered as the user for its own lifetime, which also ends when an exception unwinds
// runScript. It refers to the script, which has to outlive it.
class ScriptedUser : public kit::User {
public:
    explicit ScriptedUser(const Script& script) : script_(script) { kit::replaceUser(this); }
    ~ScriptedUser() override { kit::replaceUser(nullptr); }

    kit::Event nextEvent() override {
        // Has to come before finished() is tested: with only a probe left, the script would not
        // yet count as finished, and take would fail after running it.
        runProbes();
        return finished() ? kit::Event{kit::Event::Kind::Close} : take<kit::Event>("an event");
    }

    bool fillIn(kit::Dialog& dialog) override {
        const auto& answer = take<DialogAnswer>(dialog.layout().caption);
        if (answer.dialog != dialog.layout().number) fail(dialog.layout().caption);
        for (const auto& [field, text] : answer.entries) dialog.setText(field, text);
        if (answer.confirmed && dialog.refusal()) fail("a value that its field takes");
        return answer.confirmed;
    }

    std::optional<std::filesystem::path> chooseFile(const kit::FileRequest& request) override {
        const std::filesystem::path& name = take<FileAnswer>(request.title).name;
        if (name.empty()) return std::nullopt;
        return std::filesystem::absolute(name);
    }

    void tell(kit::Severity /*severity*/, std::string_view message) override {
        messages.emplace_back(message);
        runProbes();
    }

    [[nodiscard]] bool finished() const { return next_ == script_.size(); }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw std::logic_error("After " + std::to_string(next_) + " steps the program wanted " +
                               std::string(wanted));
    }

    std::vector<std::string> messages;

private:
    void runProbes() {
        while (!finished() && std::holds_alternative<Probe>(script_[next_])) {
            // The index moves first, so what a probe makes the program ask for is met by the step
            // after it.
            std::get<Probe>(script_[next_++])();
        }
    }

    template <typename Answer>
    const Answer& take(std::string_view wanted) {
        runProbes();
        if (finished() || !std::holds_alternative<Answer>(script_[next_])) fail(wanted);
        return std::get<Answer>(script_[next_++]);
    }

    const Script& script_;
    std::size_t next_ = 0;
};

}  // namespace

Outcome runScript(const Script& script) {
    ScriptedUser user(script);
    const int exitCode = runEventLoop();
    // An exit code other than 0 may leave steps unused.
    if (exitCode == 0 && !user.finished()) user.fail("to end");
    return {exitCode, user.messages};
}

kit::Window openOffscreenWindow() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // It lists what it cannot show.
    return kit::Window(resource::windowTemplate());
}

void restartProgram(int width, int height) {
    closeResults();
    mapblock = {};
    loaddialogs();
    Random::fixSeed(std::nullopt);
    // Resizing keeps the old picture, so the clearing comes after it.
    kit::canvas().resize(width, height, 1);
    kit::canvas().clear();
}

}  // namespace quellborian
