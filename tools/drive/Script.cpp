/*
 * Reads a script line by line and carries each line out as a player's act, a change to the game, a
 * print or a check. Run hands lines to Perform, which fills in published values, splits the words
 * and has Execute find the entry in the command table. Checks go through Until, which asks Check
 * once a frame. Errors that the game logs gather in the clock, and the next line refuses them
 * unless it is a check that speaks of an error. Published values live in `kept`, or in the
 * exchange folder when there is one.
 */
#include "Script.h"

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>

#include "Inspection.h"
#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "engine/scene/World.h"
#include "engine/ui/Readability.h"
#include "engine/ui/Ui.h"

namespace zt::drive {
namespace {

// An upper bound on the argument count that stands for no limit; Execute still refuses a hundredth
// word.
constexpr size_t kAny = 99;

// A # starts a comment only where a word would begin, so "a#b" stays one word. Blanks are skipped
// before the test for the end, or trailing ones would add an empty word.
std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') stream >> std::quoted(words.emplace_back());
    return words;
}

// Blanks between words shrink to one space here; only a quoted word keeps its own.
std::string Joined(std::span<const std::string> words) {
    return Join({words.begin(), words.end()}, " ");
}

float Number(std::string_view text) {
    return Codec<float>::Parse(text);
}

float NumberOr(std::span<const std::string> words, size_t index, float fallback) {
    return index < words.size() ? Number(words[index]) : fallback;
}

Key KeyNamed(std::string_view name) {
    const auto key = ParseKey(name);
    if (!key) throw Error(format("there is no key \"{}\"", name));
    return *key;
}

Resolution ParseSize(const std::string& text) {
    Resolution size;
    // Both numbers must be read and be above zero, so "1280" and "0x720" are refused alike.
    if (std::sscanf(text.c_str(), "%dx%d", &size.width, &size.height) != 2 || size.width <= 0 || size.height <= 0) {
        throw Error(format("\"{}\" is no size like 1280x720", text));
    }
    return size;
}

// A line break inside a text is printed as a backslash and an n, so that each entry takes one line
// of output.
void PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::cout << Replace(line, "\n", "\\n") << '\n';
}

// With a path it goes 3 levels deep unless told otherwise; without one it lists each top object
// with its direct children.
void PrintTree(std::span<const std::string> words) {
    if (!words.empty()) {
        std::cout << DescribeTree(Require(words[0]), RoundToInt(NumberOr(words, 1, 3)));
        return;
    }
    for (const Ref<Object>& top : TopObjects()) std::cout << DescribeTree(*top, 1);
}

}  // namespace

// Execute checks the counts before it runs an entry, so an entry may index up to its fewest
// arguments freely, and must guard those beyond with NumberOr or a size test. "load" and "size"
// step a frame themselves; "set" and "call" do not, so what follows from them on a later frame
// needs a "wait" or an "until".
std::span<const Script::Command> Script::Commands() {
    // clang-format off
    static constexpr Command kCommands[] = {
        {"wait", 1, 1, [](Script& s, Arguments a) { s.clock.Wait(Number(a[0])); }},
        {"key", 1, 2, [](Script& s, Arguments a) { s.hands.Press(KeyNamed(a[0]), NumberOr(a, 1, 0)); }},
        {"hold", 1, 1, [](Script&, Arguments a) { Input::Send(Input::KeyEvent{KeyNamed(a[0]), true}); }},
        {"release", 1, 1, [](Script&, Arguments a) { Input::Send(Input::KeyEvent{KeyNamed(a[0]), false}); }},
        {"pad", 1, 2, [](Script& s, Arguments a) { s.hands.Press(Codec<PadButton>::Parse(a[0]), NumberOr(a, 1, 0)); }},
        {"stick", 2, 3, [](Script& s, Arguments a) { s.hands.Tilt({Number(a[0]), Number(a[1])}, NumberOr(a, 2, 0)); }},
        {"type", 1, kAny, [](Script& s, Arguments a) { s.hands.Type(Joined(a)); }},
        {"answer", 0, 0, [](Script& s, Arguments) { s.Answer(); }},
        {"look", 2, 2, [](Script& s, Arguments a) { s.hands.Look({Number(a[0]), Number(a[1])}); }},
        {"click", 0, kAny, [](Script& s, Arguments a) { s.Click(a); }},
        {"aim", 1, 1, [](Script& s, Arguments a) { s.hands.Aim(Require(a[0])); }},
        {"walk", 1, 3, [](Script& s, Arguments a) { s.Walk(a); }},
        {"fumble", 1, 2, [](Script& s, Arguments a) { s.hands.Fumble(Number(a[0]), RoundToInt(NumberOr(a, 1, 1))); }},
        {"launch", 0, 1, [](Script& s, Arguments a) { s.Launch(a.empty() ? "" : a[0]); }},
        {"load", 1, 1, [](Script& s, Arguments a) { Scenes::Load(a[0]); s.clock.Step(); }},
        {"pref", 2, kAny, [](Script&, Arguments a) { SetPreference(a[0], Joined(a.subspan(1))); }},
        {"set", 3, kAny, [](Script&, Arguments a) { SetField(Require(a[0]), a[1], Joined(a.subspan(2))); }},
        {"call", 2, kAny, [](Script&, Arguments a) { Binding::To(Require(a[0]), a[1], {a.begin() + 2, a.end()}).Call(); }},
        {"get", 2, 2, [](Script&, Arguments a) { PrintLines({GetField(Require(a[0]), a[1])}); }},
        {"publish", 1, 3, [](Script& s, Arguments a) { s.Publish(a); }},
        {"scene", 0, 0, [](Script&, Arguments) { PrintLines(Scenes::LoadedNames()); }},
        {"texts", 0, 0, [](Script&, Arguments) { PrintLines(Ui::VisibleTexts()); }},
        {"sounds", 0, 0, [](Script& s, Arguments) { PrintLines(s.Sounds()); }},
        {"tree", 0, 2, [](Script&, Arguments a) { PrintTree(a); }},
        {"shot", 1, 1, [](Script& s, Arguments a) { s.Shot(a[0]); }},
        {"size", 1, 1, [](Script& s, Arguments a) { Display::SetResolution(ParseSize(a[0]), Display::Mode()); s.clock.Step(); }},
        {"expect", 1, kAny, [](Script& s, Arguments a) { s.Until(0, a); }},
        {"until", 2, kAny, [](Script& s, Arguments a) { s.Until(Number(a[0]), a.subspan(1)); }},
    };
    // clang-format on
    return kCommands;
}

// `where` names the line under way and is put before the message of whatever is thrown, which
// leaves here as an `Error`.
void Script::Run(std::istream& input, std::string_view name) {
    std::string where = format("{}: at the start", name);
    try {
        std::string line;
        for (int number = 1; std::getline(input, line); ++number) {
            const std::vector<std::string> written = WordsOf(line);
            // The word is tested as written, before values are filled in, so a published value
            // cannot turn a line into a repeat.
            if (written.empty() || written[0] != "repeat") {
                Perform(line, format("{}:{}: {}", name, number, line), where);
                continue;
            }
            // This must come before `where` moves on, so that an error logged by the line before
            // is blamed on that line.
            RefuseFailures();
            where = format("{}:{}: {}", name, number, line);
            // The count is filled in once, here. The lines of the block are kept as written and
            // filled in at each pass, so a value published in one pass shows in the next.
            const int passes = Passes(WordsOf(WithPublished(line)));
            // The block is read even for 0 passes, or its lines would be run as ordinary ones.
            const std::vector<std::pair<int, std::string>> block = ReadBlock(input, number);
            for (int pass = 1; pass <= passes; ++pass) {
                for (const auto& [at, command] : block) {
                    Perform(command, format("{}:{}: {} (pass {} of {})", name, at, command, pass, passes), where);
                }
            }
        }
        // No further line would refuse what the last one logged.
        RefuseFailures();
    } catch (const std::exception& failure) {
        throw Error(format("{}\n  {}", where, failure.what()));
    }
}

void Script::Perform(const std::string& line, std::string place, std::string& where) {
    const std::vector<std::string> written = WordsOf(line);
    // Empty lines and comments leave everything as it is, so they may stand between a command and
    // the check of its error.
    if (written.empty()) return;
    const bool isCheck = written[0] == "expect" || written[0] == "until";
    // A check that mentions "error" is let through with the failures still in place, because Check
    // has to see them. If it does not hold, Until refuses them after all.
    if (!isCheck || std::ranges::count(written, "error") == 0) RefuseFailures();
    where = std::move(place);
    // Checks and "sounds" leave the list alone, so that several in a row can ask about the same
    // command.
    if (!isCheck && written[0] != "sounds") clock.started.clear();
    // Values go in before the line is split, so one with spaces becomes several words unless the
    // mention stands in quotes.
    Execute(WordsOf(WithPublished(line)));
}

std::vector<std::pair<int, std::string>> Script::ReadBlock(std::istream& input, int& number) {
    // Read whole before its first pass, since the input only runs forward.
    std::vector<std::pair<int, std::string>> block;
    for (std::string line;;) {
        if (!std::getline(input, line)) throw Error("the repeat has no end");
        // Counting goes on inside the block, so that failures in it and after it name the true
        // lines.
        ++number;
        const std::vector<std::string> words = WordsOf(line);
        // Only a line with nothing but "end" closes the block; with further words it is kept as a
        // command.
        if (words.size() == 1 && words[0] == "end") return block;
        if (!words.empty() && words[0] == "repeat") throw Error("a repeat holds no other repeat");
        block.emplace_back(number, line);
    }
}

// `words` still holds "repeat" itself, so "repeat 3" has two words and gives 3.
int Script::Passes(const std::vector<std::string>& words) {
    const std::optional<int> count = words.size() == 2 ? ParseInt(words[1]) : std::nullopt;
    if (!count || *count < 0) throw Error("a repeat takes one whole number, 0 or more");
    return *count;
}

// The arguments are a view into `words`, which lives only for this call. A command that needs them
// later must copy them, as Walk does with its goal.
void Script::Execute(const std::vector<std::string>& words) {
    const auto command = std::ranges::find(Commands(), words[0], &Command::name);
    if (command == Commands().end()) throw Error("there is no such command");
    const Arguments arguments = std::span(words).subspan(1);
    if (arguments.size() < command->fewestArguments || arguments.size() > command->mostArguments) {
        throw Error("wrong number of arguments");
    }
    command->run(*this, arguments);
}

// Throws without clearing the failures; only an "error" check that matches forgives them.
void Script::RefuseFailures() const {
    if (!clock.failures.empty()) throw Error("an error was logged: " + clock.failures.front());
}

// Joins the clips started since the list was last cleared with those still playing from before.
// The set drops duplicates and sorts the names.
std::vector<std::string> Script::Sounds() const {
    std::set<std::string> clips = clock.started;
    for (const std::string& clip : Audio::PlayingClips()) clips.insert(clip);
    return {clips.begin(), clips.end()};
}

// Returns whether the check holds and what was seen instead, which Until puts into its message.
// The kinds that take no words must come before the test for an empty rest.
Script::Verdict Script::Check(Arguments check) {
    const std::string& kind = check[0];
    const Arguments rest = check.subspan(1);
    const std::string wanted = Joined(rest);
    if (kind == "quit") return {Application::IsQuitting(), Scenes::ActiveName()};
    if (kind == "readable") {
        const std::vector<std::string> faults = Ui::Unreadable();
        return {faults.empty(), faults.empty() ? "all can be read" : Join(faults, "; ")};
    }
    if (rest.empty()) throw Error("the check is incomplete");
    if (kind == "not") {
        const Verdict verdict = Check(rest);
        return {!verdict.holds, verdict.seen};
    }
    if (kind == "scene") return {Scenes::IsLoaded(wanted), Join(Scenes::LoadedNames(), ", ")};
    if (kind == "published") return {Published(wanted).has_value(), "not yet"};
    if (kind == "object") return {LookUp(wanted) && LookUp(wanted)->IsActive(), LookUp(wanted) ? "it exists" : "none"};
    if (kind == "sound") return {std::ranges::count(Sounds(), wanted) > 0, Join(Sounds(), ", ")};
    const auto mentions = [&](const std::string& text) { return Contains(text, wanted); };
    if (kind == "text") {
        const std::vector<std::string> texts = Ui::VisibleTexts();
        return {std::ranges::any_of(texts, mentions), Join(texts, " | ")};
    }
    if (kind == "error") {
        // One fault may log several lines at once.
        const bool logged = std::ranges::any_of(clock.failures, mentions);
        if (logged) clock.failures.clear();
        return {logged, Join(clock.failures, " | ")};
    }
    // Compared as numbers where both are, so a stored 1.0 meets "pref KEY 1".
    if (kind == "pref" && rest.size() >= 2) {
        return {Compare(GetPreference(rest[0]), "==", Joined(rest.subspan(1))), GetPreference(rest[0])};
    }
    if (kind == "apart" && rest.size() == 2) {
        const auto first = ScreenBox(rest[0]), second = ScreenBox(rest[1]);
        if (!first || !second) return {false, format("\"{}\" is not shown", first ? rest[1] : rest[0])};
        const Box common = first->Within(*second);
        // No shared width or no shared height is enough. Boxes that only touch, one ending at x 10
        // where the other starts, are apart.
        const bool apart = common.min.x >= common.max.x || common.min.y >= common.max.y;
        return {apart, format("they share {:.0f} by {:.0f} pixels", common.Size().x, common.Size().y)};
    }
    if (kind == "drawn") {
        const Ref<Object> whole = LookUp(wanted);
        if (!whole) return {false, "no such object"};
        // WasDrawn tells of a drawing already done, so the screen is drawn first.
        Draw();
        const Refs<Renderer> parts = whole->GetAllInChildren<Renderer>();
        const bool drawn = std::ranges::any_of(parts, [](const Ref<Renderer>& part) { return part->WasDrawn(); });
        return {drawn, format("{} of {} parts drawn", drawn ? "some" : "none", parts.size())};
    }
    if (kind == "get" && rest.size() >= 4) {
        // Require would throw and end the wait; this way "until" can wait for an object that has
        // yet to appear.
        if (!LookUp(rest[0])) return {false, "no such object"};
        const std::string value = GetField(Require(rest[0]), rest[1]);
        return {Compare(value, rest[2], Joined(rest.subspan(3))), value};
    }
    // A known kind with too few words ends up here too, such as "get" without a value.
    throw Error("there is no such check");
}

void Script::Until(float seconds, Arguments check) {
    // On the 1/60 s frame, "until 2" steps up to 120 times and checks 121 times. With 0 seconds
    // there is one check and no step, which is what "expect" does.
    for (int left = RoundToInt(seconds / Clockwork::kFrame);; --left) {
        const Verdict verdict = Check(check);
        if (verdict.holds) return;
        // Comes after the test, so that an "error" check gets to forgive first. Any other logged
        // error ends the wait at once.
        RefuseFailures();
        if (left <= 0) throw Error("it does not hold; seen: " + verdict.seen);
        clock.Step();
    }
}

// A text goes before a path here, the other way round from ScreenBox. Of several widgets that show
// it, the first whose center can be reached is clicked. If none can, the path or the first label
// is still handed to `hands`.
void Script::Click(Arguments what) {
    if (what.empty()) return hands.Press(Key::Mouse0);
    const std::string name = Joined(what);
    const Refs<Object> labels = Ui::ShowingText(name);
    for (const Ref<Object>& label : labels) {
        const auto center = Ui::ScreenCenter(*label);
        if (center && Ui::Reaches(*center, *label)) return hands.Click(*label);
    }
    if (labels.empty() && !LookUp(name)) throw Error("nothing shows that; seen: " + Join(Ui::VisibleTexts(), " | "));
    hands.Click(LookUp(name) ? *LookUp(name) : *labels.front());
}

// Three words are a point, fewer are an object with an optional distance. The object's position is
// read anew at each call of the goal, so a moving one is followed.
void Script::Walk(Arguments where) {
    constexpr float kArmsLength = 6;
    if (where.size() == 3) return hands.Walk([point = Codec<Vec3>::Parse(Joined(where))] { return point; }, 0.7f);
    hands.Walk([target = Ref(Require(where[0]))] { return target->Position(); }, NumberOr(where, 1, kArmsLength));
}

void Script::Answer() {
    // The sum must start the text or follow a blank, so the "5+2=" in "1.5+2=" does not count. The
    // signs are alternatives rather than a character class because ÷ takes more than one byte in
    // UTF-8.
    static const std::regex sum(R"((?:^|\s)(\d+) ?(\+|-|x|÷) ?(\d+) ?=)");
    std::string answer = "0";
    for (const std::string& text : Ui::VisibleTexts()) {
        std::smatch match;
        if (!std::regex_search(text, match, sum)) continue;
        const float a = Number(match.str(1)), b = Number(match.str(3));
        // "7 x 8 =" gives 56 and "9 ÷ 2 =" gives 4.5. When several texts hold a sum, the last one
        // counts.
        answer = FormatFloat(match[2] == "+" ? a + b : match[2] == "-" ? a - b : match[2] == "x" ? a * b : a / b);
    }
    hands.Type(answer);
    hands.Press(Key::Return);
}

// The game runs without a window, so there must be an offscreen target before anything is drawn.
// Patience is switched on for this one drawing only.
void Script::Draw() {
    Display::OpenOffscreen();
    Picture::SetPatient(true);
    DrawEverything();
    Picture::SetPatient(false);
}

void Script::Shot(const std::string& file) {
    Draw();
    Display::SavePicture(file);
}

void Script::Launch(const std::string& link) {
    if (!clock.relaunch) throw Error("this game cannot be launched again");
    // Must be set before the relaunch, which takes the link from the clock.
    clock.launchLink = link;
    clock.relaunch();
}

// The value is read now, so later changes to the field do not reach those who use it. The name
// becomes a file name in the exchange folder, hence the ban on slashes and dots.
void Script::Publish(Arguments what) {
    if (what.size() == 2) throw Error("a value is a PATH and a Class.field");
    if (what[0].find_first_of("/.") != std::string::npos) throw Error("a name holds no / or .");
    const std::string value = what.size() == 3 ? GetField(Require(what[1]), what[2]) : "";
    if (exchange.empty()) {
        kept[what[0]] = value;
        return;
    }
    WriteFile(exchange / what[0], value);
}

// A name that could not have been published gives none rather than an error, so a check on it does
// not hold.
std::optional<std::string> Script::Published(const std::string& name) const {
    if (name.empty() || name.find_first_of("/.") != std::string::npos) return std::nullopt;
    if (exchange.empty()) {
        const auto value = kept.find(name);
        return value == kept.end() ? std::nullopt : std::optional(value->second);
    }
    return ReadFile(exchange / name);
}

// Copies the stretches between the mentions and puts the values in their place: with 42 published
// as code, "type $(code)!" becomes "type 42!". Values are not searched for further mentions.
std::string Script::WithPublished(const std::string& line) const {
    static const std::regex mention(R"(\$\(([A-Za-z0-9_-]+)\))");
    std::string result;
    auto rest = line.cbegin();
    for (std::sregex_iterator match(line.begin(), line.end(), mention), end; match != end; ++match) {
        const std::optional<std::string> value = Published(match->str(1));
        if (!value) throw Error(format("nothing has published {}", match->str(1)));
        result.append(rest, (*match)[0].first).append(*value);
        rest = (*match)[0].second;
    }
    return result.append(rest, line.cend());
}

}  // namespace zt::drive
