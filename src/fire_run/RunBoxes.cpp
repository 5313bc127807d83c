/*
 * Layers the run's own writes over the texts the window held, so a read sees a box's latest
 * written text first. Each text write also applies that box's change-handler formatting or
 * copying.
 */
#include "fire_run/RunBoxes.h"

#include "common/Format.h"
#include "common/Numbers.h"

namespace kv {

RunBoxes::RunBoxes(std::map<std::string, std::string> windowTexts)
    : windowTexts_(std::move(windowTexts)) {}

const std::string& RunBoxes::Text(const std::string& name) const {
    // A static empty string lets Text return a reference even for a name that has no text
    // anywhere.
    static const std::string empty;
    // An entry made only by colour, tooltip or visibility writes has no text, so the window's text
    // still shows through.
    if (auto w = writes_.find(name); w != writes_.end() && w->second.text) return *w->second.text;
    if (auto t = windowTexts_.find(name); t != windowTexts_.end()) return t->second;
    return empty;
}

double RunBoxes::Value(const std::string& name) const { return LeadingValue(Text(name)); }

double RunBoxes::Strict(const std::string& name) const { return StrictValue(Text(name)); }

// This writes directly and skips SetText's handlers, and operator[] creates the entry on the first
// write.
void RunBoxes::Store(const std::string& name, const std::string& text) { writes_[name].text = text; }

void RunBoxes::SetText(const std::string& name, const std::string& text) {
    if (name == "txtCrownFractBurnt") {
        // The box shows any number with two decimals; other texts but "N/C" go blank.
        if (text == "N/C") {
            Store(name, text);
        } else if (TryStrictValue(text) || text == ".") {
            // A lone "." fails the strict test but is still accepted, and it is formatted from its
            // leading value, 0.
            Store(name, FormatNumber(LeadingValue(text), "####0.00"));
        } else {
            Store(name, "");
        }
        return;
    }
    if (name == "txtWSMet") {
        Store(name, FormatText(text, "Yes/No"));
        return;
    }
    Store(name, text);
    // The copies go through Store, so writing the first box never triggers further handlers.
    if (name == "txtFLI_0") Store("txtFLI_1", text);
    if (name == "txtFlameLen_0") Store("txtFlameLen_1", text);
}

void RunBoxes::SetForeColor(const std::string& name, RunColor color) { writes_[name].foreColor = color; }
void RunBoxes::SetBackColor(const std::string& name, RunColor color) { writes_[name].backColor = color; }
void RunBoxes::SetToolTip(const std::string& name, const std::string& text) { writes_[name].toolTip = text; }
void RunBoxes::SetVisible(const std::string& name, bool visible) { writes_[name].visible = visible; }
void RunBoxes::SetSelected(const std::string& name, bool selected) { writes_[name].selected = selected; }
void RunBoxes::SetEnabled(const std::string& name, bool enabled) { writes_[name].enabled = enabled; }

std::optional<RunColor> RunBoxes::ForeColor(const std::string& name) const {
    // Returns none both for a box never written and for one written without a fore colour.
    if (auto w = writes_.find(name); w != writes_.end()) return w->second.foreColor;
    return std::nullopt;
}

}  // namespace kv
