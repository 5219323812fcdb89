/*
 * Predicts a form's contents by replaying the program's random draws. Activate and Build take
 * values through Draw, whose position advances with each one, so calls must come in the order the
 * program makes them. Both change the caller's FormState, and its comparison then looks at what is
 * displayed.
 */
#include "ObrinaModel.h"

#include <cstdlib>
#include <cwctype>
#include <vector>

const wchar_t* const kListTexts[6] = {
    L"0 -3차원 막대",   L"1 -2차원 막대", L"2 -3차원 꺽은선",
    L"3 -2차원 꺽은선", L"4 -3차원 영역", L"6 -3차원 스텝",
};

std::wstring FormState::ListText() const
{
    return listIndex >= 0 && listIndex < 6 ? kListTexts[listIndex] : L"";
}

// The members cols and rows are left out, since a rejected build can change them with nothing to
// see.
bool FormState::operator==(const FormState& o) const
{
    return colsBox == o.colsBox && rowsBox == o.rowsBox && listIndex == o.listIndex &&
           ChartText() == o.ChartText();
}

bool ParseBoxNumber(const std::wstring& text, int* value)
{
    size_t i = 0, n = text.size();
    while (i < n && iswspace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    long long v = 0;
    size_t digits = 0;
    for (; i < n && text[i] >= L'0' && text[i] <= L'9'; ++i, ++digits) {
        v = v * 10 + (text[i] - L'0');
        // Stopping here keeps v from overflowing on long input, yet lets 2147483648 through for a
        // minus sign; without one, the check below rejects it.
        if (v > 2147483648LL)
            return false;
    }
    while (i < n && iswspace(text[i]))
        ++i;
    if (digits == 0 || i != n)
        return false;
    v = negative ? -v : v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    *value = (int)v;
    return true;
}

int ObrinaModel::Draw()
{
    // The program's draws, taken once from this process's own msvcrt: a process that never
    // seeds its generator draws as one seeded with 1.
    static const std::vector<int> stream = [] {
        std::vector<int> v;
        srand(1);
        for (int i = 0; i < 100000; ++i)
            v.push_back(rand());
        return v;
    }();
    // Copies of a model share the stream and differ only in position; at() throws past 100000
    // draws.
    return stream.at((size_t)m_draws++);
}

namespace {
// The chart's puts, as its automation object applies them.
void PutColumnCount(ChartData& c, int n) { if (n != c.columnCount) c.Resize(c.rowCount, n); }
void PutRowCount(ChartData& c, int n) { if (n != c.rowCount) c.Resize(n, c.columnCount); }
bool PutType(ChartData& c, int t)
{
    if (!ChartTypeSupported(t))
        return false;
    c.chartType = t;
    return true;
}
}

void ObrinaModel::Activate(FormState& v)
{
    int c = Draw() * 3 / 32767 + 2;
    int r = Draw() * 7 / 32767 + 2;
    // Gives 0 to 11, the top value only for a draw of 32767; 10 and 11 both become 14.
    int t = Draw() * 11 / 32767;
    if (t > 9)
        t = 14;
    v.cols = c;
    PutColumnCount(v.chart, c);
    v.rows = r;
    PutRowCount(v.chart, r);
    v.listIndex = t <= 5 ? t : -1;
    PutType(v.chart, t);   // every type an activation draws is one the chart shows
    v.colsBox = std::to_wstring(v.cols);
    v.rowsBox = std::to_wstring(v.rows);
}

ObrinaModel::Outcome ObrinaModel::Build(FormState& v, const std::function<void()>& exchangeFailed)
{
    // Taken before the exchange, because exchangeFailed may activate the view and change
    // listIndex; rows and cols are read after it.
    int index = v.listIndex;
    // The exchange reads the row box, then the column box, and stops at the first that fails.
    int n;
    if (!ParseBoxNumber(v.rowsBox, &n)) {
        if (exchangeFailed)
            exchangeFailed();
    } else {
        v.rows = n;
        if (!ParseBoxNumber(v.colsBox, &n)) {
            if (exchangeFailed)
                exchangeFailed();
        } else {
            v.cols = n;
        }
    }
    int cols = v.cols, rows = v.rows;
    if (cols < 1 || cols > 6)
        return kColumnsRejected;
    if (rows < 2 || rows > 10)
        return kRowsRejected;
    // The list skips type 5, so its last index, 5, means type 6.
    int type = index == 5 ? 6 : index;
    PutRowCount(v.chart, rows);
    PutColumnCount(v.chart, cols);
    // A refusal keeps the new counts and uses up no draw.
    if (!PutType(v.chart, type))
        return kTypeRefused;
    m_scale = Draw() * 10 / 32767 + 1;
    // Row by row, matching the draw order; with scale 3 a cell lies between 120 and 303.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            v.chart.SetCell(r, c, (Draw() * 61 / 32767 + 40) * m_scale);
    return kBuilt;
}
