// What Obrina's form views should show, worked out as the program works it out: from the same
// generator (msvcrt's rand, which the program never seeds, so every run starts as srand(1)
// does) and the same arithmetic, with the chart's own data rules for what the chart holds.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "ChartData.h"

// One view: its members, what its boxes and list show, and its chart.
struct FormState {
    int cols = 0;
    int rows = 0;
    std::wstring colsBox = L"0";
    std::wstring rowsBox = L"0";
    int listIndex = -1;                    // -1: the list shows nothing
    ChartData chart = ChartDefaultData();  // the form's saved state is the chart's default

    std::wstring ListText() const;
    std::wstring ChartText() const { return ChartDescribe(chart); }
    bool operator==(const FormState& o) const;
};

// The six list texts, index 0 to 5.
extern const wchar_t* const kListTexts[6];

class ObrinaModel {
public:
    // Starts the stream as a fresh process of the program has it. Models are values: a copy
    // goes on from where the original is.
    ObrinaModel() = default;

    // One call of the view's OnActivateView.
    void Activate(FormState& view);

    enum Outcome { kBuilt, kColumnsRejected, kRowsRejected, kTypeRefused };
    // One press of the build button (or change of the list). `exchangeFailed` runs where the
    // framework shows its message for a box with no number (the test then accounts for what
    // happens while that message is shown); the build then goes on.
    Outcome Build(FormState& view, const std::function<void()>& exchangeFailed = {});

    int Draws() const { return m_draws; }
    int LastScale() const { return m_scale; }

private:
    int Draw();
    int m_draws = 0;
    int m_scale = 0;
};

// The framework's integer exchange: blanks, an optional sign, decimal digits, blanks, in the
// range of int. False for anything else.
bool ParseBoxNumber(const std::wstring& text, int* value);
