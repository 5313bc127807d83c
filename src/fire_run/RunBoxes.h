#pragma once
// The main window's boxes as one fire behaviour run sees them: it reads the
// texts the window held, writes its results, and reads its own results back
// as displayed. Writing a box also does what the window's change handler of
// that box does (the surface intensity and flame length copied into the
// fire's boxes, the wind limit shown Yes/No, the crown fraction burned shown
// with two decimals).
#include <map>
#include <string>

#include "fire_run/FireRunOutput.h"

namespace kv {

class RunBoxes {
public:
    explicit RunBoxes(std::map<std::string, std::string> windowTexts);

    // The text shown now: the last one written, else the window's.
    const std::string& Text(const std::string& name) const;
    // The leading number of the text, 0 when there is none.
    double Value(const std::string& name) const;
    // The whole text as a number; raises "Type mismatch" when it is not one.
    double Strict(const std::string& name) const;

    void SetText(const std::string& name, const std::string& text);
    void SetForeColor(const std::string& name, RunColor color);
    void SetBackColor(const std::string& name, RunColor color);
    void SetToolTip(const std::string& name, const std::string& text);
    void SetVisible(const std::string& name, bool visible);
    void SetSelected(const std::string& name, bool selected);
    void SetEnabled(const std::string& name, bool enabled);
    std::optional<RunColor> ForeColor(const std::string& name) const;

    const std::map<std::string, ControlWrite>& Writes() const { return writes_; }

private:
    void Store(const std::string& name, const std::string& text);

    std::map<std::string, std::string> windowTexts_;
    std::map<std::string, ControlWrite> writes_;
};

}  // namespace kv
