// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptRunner.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace Engine::Automation {

namespace {

// Sums of 1/30 s fall a hair short of round numbers; this keeps "wait 1" at 30 frames.
constexpr float TimeSlack = 1e-4f;

// Texts in messages stay on one line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Only line feeds are rewritten; quotes and backslashes pass through as they are, so the
    // result is for reading and cannot be parsed back.
    for (char ch : text) {
        if (ch == '\n')
            out += "\\n";
        else
            out.push_back(ch);
    }
    return out + "\"";
}

// The node a tap goes to: a UI element that a press at its centre would reach, drawn on top of
// the others (on a tie the later one), else the one drawn on top. UI draws over the world.
const ViewNode* Topmost(const std::vector<const ViewNode*>& nodes, AutomationTarget& target) {
    // World objects stay in the list as a fallback; matches that take no pointer are dropped here.
    std::vector<const ViewNode*> candidates;
    for (const ViewNode* n : nodes)
        if (n->TakesPointer) candidates.push_back(n);
    // The stable sort keeps the order of equal ranks, so reversing first lets the later node win a
    // tie: A and B both at rank 5 become B, A and stay that way.
    std::reverse(candidates.begin(), candidates.end());
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ViewNode* a, const ViewNode* b) { return a->DrawRank > b->DrawRank; });
    for (const ViewNode* n : candidates)
        if (n->OnUI && target.Reaches(*n)) return n;
    // With no reachable UI element the highest rank wins whatever it is, even a UI element that
    // failed the check above. Null means that no match takes a pointer.
    return candidates.empty() ? nullptr : candidates.front();
}

// Writes a node before its children, two spaces deeper per level, so a node at depth 2 starts
// after four spaces.
void DumpNode(const ViewNode& n, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.Name;
    if (!n.Components.empty()) {
        out << " [";
        for (std::size_t i = 0; i < n.Components.size(); ++i)
            out << (i ? ", " : "") << n.Components[i];
        out << "]";
    }
    if (n.HasLabel) out << " " << Quoted(n.Text);
    if (n.TakesPointer) out << " (pointer at " << n.CenterX << "," << n.CenterY << ")";
    out << "\n";
    for (const ViewNode& c : n.Children)
        DumpNode(c, depth + 1, out);
}

} // namespace

// The target and the dump stream are held by reference and must outlive the runner; the commands
// and the directory are its own.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, AutomationTarget& target,
                           std::string screenshotDir, std::ostream& dumpOut)
    : m_commands(std::move(commands)), m_target(target), m_screenshotDir(std::move(screenshotDir)),
      m_dumpOut(dumpOut) {}

ScriptRunner::State ScriptRunner::Step(float deltaTime) {
    // Finished and Failed are final: later calls return the same state and leave the target alone.
    if (m_state != State::Running) return m_state;
    if (!(deltaTime >= 0.0f)) deltaTime = 0.0f; // a NaN or negative delta must not stall or rewind waits
    // Several commands may finish in one call. Whatever adds deltaTime to m_elapsed also returns
    // NeedFrame, so one frame's time is never charged to two commands.
    while (m_index < m_commands.size()) {
        const Progress p = Run(m_commands[m_index], deltaTime);
        // Fail() returns Done, so the state has to be tested before moving on, or the script would
        // continue past the failed command.
        if (m_state == State::Failed) return m_state;
        if (p == Progress::NeedFrame) return m_state;
        NextCommand();
    }
    m_state = State::Finished;
    return m_state;
}

void ScriptRunner::NextCommand() {
    ++m_index;
    m_phase = 0;
    // -1 marks a frame count that is not loaded yet; 0 would read as a finished one.
    m_framesLeft = -1;
    m_elapsed = 0.0f;
    m_waitingSince = {};
    // SelectorOf reuses a held selector without comparing it to the command, so a stale one would
    // search for the previous path. m_x and m_y can stay, as RunTap sets them before it reads
    // them.
    m_selector.reset();
}

bool ScriptRunner::OutOfPatience(float dt) {
    const auto now = std::chrono::steady_clock::now();
    // The clock's zero time point stands for "not started", so real time counts from the first
    // failed attempt of this command.
    if (m_waitingSince == std::chrono::steady_clock::time_point{}) m_waitingSince = now;
    // Both limits must have passed. Game time is tested before dt is added, so with frames of 0.5
    // s the tenth call brings it to 5.0 and the eleventh returns true. While dt is 0, game time
    // stands still and the wait goes on however much real time passes.
    if (m_elapsed + TimeSlack >= Patience && now - m_waitingSince >= m_realPatience) return true;
    m_elapsed += dt;
    return false;
}

ScriptRunner::Progress ScriptRunner::Fail(const ScriptCommand& c, const std::string& expected,
                                          const std::string& found) {
    m_state = State::Failed;
    m_error = "script:" + std::to_string(c.Line) + ": expected " + expected + " found " + found;
    return Progress::Done;
}

const Selector* ScriptRunner::SelectorOf(const ScriptCommand& c) {
    // Parsed once and kept across the frames of a command. The returned pointer is into
    // m_selector, so it holds only until NextCommand.
    if (!m_selector) m_selector = Selector::Parse(c.Selector);
    return m_selector ? &*m_selector : nullptr;
}

ScriptRunner::Progress ScriptRunner::Run(const ScriptCommand& c, float dt) {
    switch (c.Kind) {
    case CommandKind::Frames:
        // A count of 2 asks for a frame on two Steps and is done on the third, which goes straight
        // on to the next command; a count of 0 takes no frame.
        if (m_framesLeft < 0) m_framesLeft = c.Count;
        if (m_framesLeft == 0) return Progress::Done;
        --m_framesLeft;
        return Progress::NeedFrame;
    case CommandKind::Wait:
        // Tested before the time is added, so the wait ends on the Step after the frame that
        // filled it, and a wait of 0 takes no frame.
        if (m_elapsed + TimeSlack >= c.Seconds) return Progress::Done;
        m_elapsed += dt;
        return Progress::NeedFrame;
    case CommandKind::Tap:
        return RunTap(c, dt);
    case CommandKind::TapAt:
        return RunTapAt(c);
    case CommandKind::Drag:
        return RunDrag(c, dt);
    case CommandKind::KeyBack:
        // The first call acts and takes a frame, the second sees phase 1 and ends. This kind
        // serves the other keys too, by name.
        if (m_phase++ > 0) return Progress::Done;
        if (c.Name == "back")
            m_target.ReleaseBackKey();
        else
            m_target.PressKey(c.Name);
        return Progress::NeedFrame;
    case CommandKind::CloseWindow:
        if (m_phase++ > 0) return Progress::Done;
        m_target.RequestWindowClose();
        return Progress::NeedFrame;
    case CommandKind::ExpectText:
    case CommandKind::ExpectTextContains:
    case CommandKind::ExpectVisible:
    case CommandKind::ExpectAbsent:
        return RunExpect(c, dt);
    case CommandKind::ExpectFits:
        return RunExpectFits(c, dt);
    case CommandKind::Screenshot:
        return RunScreenshot(c);
    case CommandKind::Dump:
        // Takes no frame, so it shows what the commands before it left; flushed so that the text
        // is out before the script goes on.
        m_dumpOut << DumpText(m_target.Snapshot()) << std::flush;
        return Progress::Done;
    }
    return Progress::Done;
}

void ScriptRunner::RevealFirst(const std::vector<Selector::UnmadeRow>& unmade) {
    // One row per call is enough: callers match again on the next frame's snapshot and ask for
    // whichever row then comes first.
    if (!unmade.empty()) m_target.RevealRow(unmade.front().list, unmade.front().row);
}

ScriptRunner::Progress ScriptRunner::RunTap(const ScriptCommand& c, float dt) {
    // Later phases come first so that nothing is searched again after the press. The release uses
    // the saved point, even if the object has moved or gone since.
    if (m_phase == 1) {
        m_target.ReleaseTouch(m_x, m_y);
        m_phase = 2;
        return Progress::NeedFrame;
    }
    if (m_phase == 2) return Progress::Done;
    const Selector* sel = SelectorOf(c);
    if (!sel) return Fail(c, "a selector path", Quoted(c.Selector));
    // The matches point into this snapshot, so it must stay in a local for as long as they are
    // used.
    const ViewForest forest = m_target.Snapshot();
    std::vector<Selector::UnmadeRow> unmade;
    const auto matches = sel->Match(forest, &unmade);
    if (const ViewNode* hit = Topmost(matches, m_target)) {
        m_x = hit->CenterX;
        m_y = hit->CenterY;
        m_target.PressTouch(m_x, m_y);
        m_phase = 1;
        return Progress::NeedFrame;
    }
    RevealFirst(unmade);
    if (OutOfPatience(dt)) {
        const std::string found =
            matches.empty() ? "nothing shown"
                            : std::to_string(matches.size()) + " shown match(es), none taking a pointer";
        return Fail(c, "a shown object taking a pointer at " + c.Selector, found);
    }
    return Progress::NeedFrame;
}

ScriptRunner::Progress ScriptRunner::RunTapAt(const ScriptCommand& c) {
    // Press, release and done fall on three successive Steps, so the game gets a frame with the
    // touch down and one after it is lifted.
    switch (m_phase++) {
    case 0:
        m_target.PressTouch(c.X1, c.Y1);
        return Progress::NeedFrame;
    case 1:
        m_target.ReleaseTouch(c.X1, c.Y1);
        return Progress::NeedFrame;
    default:
        return Progress::Done;
    }
}

ScriptRunner::Progress ScriptRunner::RunDrag(const ScriptCommand& c, float dt) {
    if (m_phase == 0) {
        m_target.PressTouch(c.X1, c.Y1);
        m_phase = 1;
        return Progress::NeedFrame;
    }
    if (m_phase == 1) {
        m_elapsed += dt;
        // A drag of 0 seconds jumps to the end instead of dividing by zero. From x 100 to 300 over
        // 1 s, 0.25 s in gives f = 0.25 and x = 150.
        const float f = c.Seconds > 0.0f ? std::min(m_elapsed / c.Seconds, 1.0f) : 1.0f;
        m_target.MoveTouch(c.X1 + (c.X2 - c.X1) * f, c.Y1 + (c.Y2 - c.Y1) * f);
        // The slack can end the drag with f a hair under 1; the release below still uses the exact
        // end point.
        if (f >= 1.0f || m_elapsed + TimeSlack >= c.Seconds) m_phase = 2;
        return Progress::NeedFrame;
    }
    if (m_phase == 2) {
        m_target.ReleaseTouch(c.X2, c.Y2);
        m_phase = 3;
        return Progress::NeedFrame;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::RunExpect(const ScriptCommand& c, float dt) {
    const Selector* sel = SelectorOf(c);
    if (!sel) return Fail(c, "a selector path", Quoted(c.Selector));
    const ViewForest forest = m_target.Snapshot();
    std::vector<Selector::UnmadeRow> unmade;
    const auto matches = sel->Match(forest, &unmade);
    // Text is compared on labels only, and one fitting label among them is enough.
    std::vector<const ViewNode*> labels;
    for (const ViewNode* n : matches)
        if (n->HasLabel) labels.push_back(n);

    bool met = false;
    switch (c.Kind) {
    case CommandKind::ExpectText:
        met = std::any_of(labels.begin(), labels.end(), [&](const ViewNode* n) { return n->Text == c.Text; });
        break;
    case CommandKind::ExpectTextContains:
        met = std::any_of(labels.begin(), labels.end(),
                          [&](const ViewNode* n) { return n->Text.find(c.Text) != std::string::npos; });
        break;
    case CommandKind::ExpectVisible:
        met = !matches.empty();
        break;
    default:
        met = matches.empty() && unmade.empty(); // a row not made yet is still there
        break;
    }
    if (met) return Progress::Done;
    // An absence check needs this as well: for a path like Row[40]/Badge, whether Badge is there
    // can be told only once row 40 has a node.
    RevealFirst(unmade);
    if (!OutOfPatience(dt)) return Progress::NeedFrame;
    switch (c.Kind) {
    case CommandKind::ExpectText:
    case CommandKind::ExpectTextContains: {
        const std::string what = c.Kind == CommandKind::ExpectText ? "text " : "text containing ";
        std::string found = "no shown label matching it";
        if (!labels.empty()) {
            // Only the first label is quoted; three labels give its text and "(and 2 more)".
            found = Quoted(labels.front()->Text);
            if (labels.size() > 1) found += " (and " + std::to_string(labels.size() - 1) + " more)";
        }
        return Fail(c, what + Quoted(c.Text) + " at " + c.Selector, found);
    }
    case CommandKind::ExpectVisible:
        return Fail(c, "a shown object at " + c.Selector, "none");
    default:
        // An absence check that failed without matches must have an unmade row, so front() is
        // valid here.
        if (matches.empty())
            return Fail(c, "nothing shown at " + c.Selector,
                        "row " + std::to_string(unmade.front().row) + " of a long list, out of view");
        return Fail(c, "nothing shown at " + c.Selector,
                    std::to_string(matches.size()) + " shown, the first " + Quoted(matches.front()->Name));
    }
}

namespace {

void CollectOverflowing(const ViewNode& node, const std::string& path, std::vector<std::string>& out) {
    // The path grows on the way down, like "Dialog/Panel/Title". It carries no indexes, so
    // siblings of the same name read alike.
    const std::string here = path.empty() ? node.Name : path + "/" + node.Name;
    if (node.HasLabel && node.TextOverflows) out.push_back(here + " " + Quoted(node.Text));
    for (const ViewNode& child : node.Children)
        CollectOverflowing(child, here, out);
}

} // namespace

// Every shown label's text within its box, as drawn (a text made smaller to fit counts as fitting).
ScriptRunner::Progress ScriptRunner::RunExpectFits(const ScriptCommand& c, float dt) {
    // Holds copied strings and no node pointers, so the messages below do not depend on the
    // snapshot.
    std::vector<std::string> spilling;
    for (const ViewNode& root : m_target.Snapshot())
        CollectOverflowing(root, "", spilling);
    if (spilling.empty()) return Progress::Done;
    if (!OutOfPatience(dt)) return Progress::NeedFrame;
    std::string found;
    // Names at most five labels; seven give five and "(and 2 more)".
    for (std::size_t i = 0; i < spilling.size() && i < 5; ++i)
        found += (i ? ", " : "") + spilling[i];
    if (spilling.size() > 5) found += " (and " + std::to_string(spilling.size() - 5) + " more)";
    return Fail(c, "every shown label within its box", found);
}

ScriptRunner::Progress ScriptRunner::RunScreenshot(const ScriptCommand& c) {
    if (m_phase == 0) {
        // An empty directory means the current one, which also keeps back() valid; "shots" and
        // "shots/" give the same path.
        std::string dir = m_screenshotDir.empty() ? "." : m_screenshotDir;
        if (dir.back() != '/') dir.push_back('/');
        m_target.RequestScreenshot(dir + c.Name + ".png");
        m_phase = 1;
        return Progress::NeedFrame;
    }
    std::string error;
    // Asked on the next Step and without patience: a false result fails the script at once with
    // the target's own error text.
    if (!m_target.ScreenshotResult(error)) return Fail(c, "screenshot " + c.Name + ".png written", error);
    return Progress::Done;
}

std::string ScriptRunner::DumpText(const ViewForest& forest) {
    std::ostringstream out;
    for (const ViewNode& root : forest)
        DumpNode(root, 0, out);
    return out.str();
}

} // namespace Engine::Automation
