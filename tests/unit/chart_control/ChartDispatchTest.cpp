// The chart window as a host sees it: creation, the property puts and their refusals, the click
// event, one paint per run of puts, and the automation object outliving its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartControl.h"
#include "ChartDispatch.h"
#include "ChartPainter.h"
#include "ChartState.h"
#include "ChartTestSupport.h"

namespace {

// Records the events it gets; may destroy a window from inside an event.
class RecordingSink final : public IDispatch {
 public:
  // A snapshot of one Invoke. Values are copied out because the argument array belongs to the
  // caller and need not outlive the call.
  struct Call {
    DISPID id;
    WORD flags;
    UINT args;
    // Named in the order the method declares its arguments, which is the reverse of their order in
    // rgvarg.
    VARTYPE firstType, secondType;
    bool objectIsNull;
    // Stays -1 when the second argument is not a by-reference long, so a malformed event can't
    // pass for column 0, which a click off the columns reports.
    LONG column;
  };
  std::vector<Call> calls;
  // Starts at 1 for the test's own hold, so 2 means the window has taken a reference and 1 means
  // it has let go again.
  LONG refs = 1;
  // When set, this window is destroyed during Invoke, while the code that raised the event is
  // still on the stack.
  HWND destroyOnEvent = nullptr;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    // Other interfaces are refused with a null out pointer, as COM requires, so the chart has to
    // manage with plain IDispatch.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
      *object = this;
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }  // lives on the test's stack
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT*, EXCEPINFO*, UINT*) override {
    // The type and column fields start at values no correct event carries, so an event with
    // another argument count is still recorded and then fails the test's comparisons.
    Call call = {id, flags, params->cArgs, VT_EMPTY, VT_EMPTY, false, -1};
    if (params->cArgs == 2) {
      // rgvarg holds arguments last to first: index 1 is the first argument, index 0 the second.
      call.firstType = params->rgvarg[1].vt;
      call.secondType = params->rgvarg[0].vt;
      // The type is checked before the pointer is followed, since the union member is meaningful
      // only for that exact type.
      if (call.firstType == (VT_BYREF | VT_DISPATCH))
        call.objectIsNull = *params->rgvarg[1].ppdispVal == nullptr;
      if (call.secondType == (VT_BYREF | VT_I4)) call.column = *params->rgvarg[0].plVal;
    }
    // Recorded before the window is destroyed, so the call is counted whatever the teardown does.
    calls.push_back(call);
    if (destroyOnEvent) DestroyWindow(destroyOnEvent);
    return S_OK;
  }
};

// A VT_I2 variant owns no memory, so it can be passed by value and dropped without VariantClear.
VARIANT I2(short v) {
  VARIANT var;
  VariantInit(&var);
  var.vt = VT_I2;
  var.iVal = v;
  return var;
}
VARIANT I4(long v) {
  VARIANT var;
  VariantInit(&var);
  var.vt = VT_I4;
  var.lVal = v;
  return var;
}

// Owns a BSTR variant for the length of one put.
struct Text {
  VARIANT var;
  explicit Text(const wchar_t* s) {
    VariantInit(&var);
    var.vt = VT_BSTR;
    var.bstrVal = SysAllocString(s);
  }
  // Put gets a bitwise copy of var that shares this BSTR. In Put(chart, id, Text(L"3").var) the
  // temporary lives to the end of the full expression, so the string is freed only after the put
  // has returned.
  ~Text() { VariantClear(&var); }
};

// hr is what Invoke itself returned; scode, description and source come from the EXCEPINFO. A
// refused value shows as DISP_E_EXCEPTION in hr with the actual reason in scode.
struct PutResult {
  HRESULT hr;
  HRESULT scode = S_OK;
  std::wstring description, source;
};

PutResult Put(IDispatch* chart, DISPID id, VARIANT value) {
  // A property put must pass its new value as an argument named DISPID_PROPERTYPUT; without the
  // name the chart answers DISP_E_PARAMNOTFOUND.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params = {&value, &named, 1, 1};
  // Zeroed so that a successful put, which may leave it untouched, reads as scode S_OK with null
  // strings.
  EXCEPINFO exception = {};
  UINT argError = 99;
  PutResult result;
  result.hr = chart->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params,
                            nullptr, &exception, &argError);
  result.scode = exception.scode;
  // A std::wstring must not be built from a null pointer, so a missing string leaves the field
  // empty.
  if (exception.bstrDescription) result.description = exception.bstrDescription;
  if (exception.bstrSource) result.source = exception.bstrSource;
  // The caller owns the strings in a filled EXCEPINFO. SysFreeString accepts null, so no checks
  // are needed here.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  return result;
}

// Reads a property back as text ("3", "120.5"), or "error" when the get fails.
std::wstring Get(IDispatch* chart, DISPID id) {
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  if (FAILED(chart->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result,
                           nullptr, nullptr)))
    return L"error";
  VARIANT text;
  VariantInit(&text);
  // Converting to text lets one helper compare integers and fractional cell values alike, whatever
  // type the get returned.
  VariantChangeType(&text, &result, 0, VT_BSTR);
  std::wstring s = text.bstrVal ? text.bstrVal : L"";
  VariantClear(&text);
  VariantClear(&result);
  return s;
}

// Type, rows, columns, current row, current column and current cell in one line.
std::wstring Summary(IDispatch* chart) {
  // The defaults read "1 5x4 @1,1=20": type 1, 5 rows by 4 columns, current cell row 1, column 1,
  // holding 20. A get that fails puts "error" in its own place, so a mismatch shows which property
  // broke.
  return Get(chart, kChartDispChartType) + L" " + Get(chart, kChartDispRowCount) + L"x" +
         Get(chart, kChartDispColumnCount) + L" @" + Get(chart, kChartDispRow) + L"," +
         Get(chart, kChartDispColumn) + L"=" + Get(chart, kChartDispData);
}

// Each test gets a fresh host window and calls Create itself, so it can choose the initial state
// and the sink.
class ChartWindowTest : public ::testing::Test {
 protected:
  void Create(const void* state = nullptr, UINT size = 0, IDispatch* sink = nullptr) {
    const RECT rc = {10, 10, 330, 330};
    // A failed ASSERT in a helper returns from the helper only; the test body would carry on with
    // chart still null.
    ASSERT_EQ(S_OK, ChartControl_Create(host.hwnd(), rc, 1004, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                        state, size, sink, &chartWindow, &chart));
  }
  void TearDown() override {
    // Runs before the host member is destroyed, so the reference is dropped while the host still
    // exists. A test that releases the chart itself must set the pointer to null, or it would be
    // released twice.
    if (chart) chart->Release();
  }
  HostWindow host;
  HWND chartWindow = nullptr;
  IDispatch* chart = nullptr;
};

TEST_F(ChartWindowTest, CreatesAChildWindowWithTheDefaultsOrTheGivenState) {
  Create();
  EXPECT_EQ(host.hwnd(), GetParent(chartWindow));
  EXPECT_EQ(1004, GetDlgCtrlID(chartWindow));
  // WS_POPUP is in the mask but not in the expected value, so the check also proves that the style
  // is absent.
  EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP),
            static_cast<DWORD>(GetWindowLongW(chartWindow, GWL_STYLE)) &
                (WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_POPUP));
  RECT rc;
  GetWindowRect(chartWindow, &rc);
  // A RECT is laid out as two POINTs, hence the count of 2. The null source means screen
  // coordinates, which is what GetWindowRect returns.
  MapWindowPoints(nullptr, host.hwnd(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(10, rc.left);
  EXPECT_EQ(330, rc.bottom);
  EXPECT_EQ(L"1 5x4 @1,1=20", Summary(chart));  // the defaults: 2-D bar, 5 rows, 4 columns

  ChartData saved = SampleData(kChart3DArea);
  // A fractional value in the current cell shows that the state carries cell contents and
  // fractions, not just the counts and type.
  saved.SetCell(1, 1, 12.5);
  const std::vector<unsigned char> state = ChartState_Serialize(saved);
  HWND second = nullptr;
  IDispatch* restored = nullptr;
  const RECT rc2 = {0, 0, 100, 100};
  ASSERT_EQ(S_OK, ChartControl_Create(host.hwnd(), rc2, 1005, WS_CHILD, state.data(),
                                      static_cast<UINT>(state.size()), nullptr, &second, &restored));
  EXPECT_EQ(L"4 6x4 @1,1=12.5", Summary(restored));
  restored->Release();

  // A state cut short gives the defaults.
  ASSERT_EQ(S_OK, ChartControl_Create(host.hwnd(), rc2, 1006, WS_CHILD, state.data(), 20, nullptr,
                                      &second, &restored));
  EXPECT_EQ(L"1 5x4 @1,1=20", Summary(restored));
  restored->Release();
}

TEST_F(ChartWindowTest, CreationFailsCleanlyWithoutAParent) {
  // Both outputs start as non-null junk, so the checks below prove that the failing call cleared
  // them.
  HWND hwnd = reinterpret_cast<HWND>(1);
  IDispatch* dispatch = reinterpret_cast<IDispatch*>(1);
  const RECT rc = {0, 0, 10, 10};
  EXPECT_TRUE(FAILED(ChartControl_Create(nullptr, rc, 1, WS_CHILD, nullptr, 0, nullptr, &hwnd,
                                         &dispatch)));
  EXPECT_EQ(nullptr, hwnd);
  EXPECT_EQ(nullptr, dispatch);
}

TEST_F(ChartWindowTest, PutsSetTheChart) {
  Create();
  EXPECT_EQ(S_OK, Put(chart, kChartDispChartType, I4(kChart3DStep)).hr);
  // The counts must grow before the current cell moves: row 9 and column 6 lie outside the default
  // 5 x 4 and would be refused first.
  EXPECT_EQ(S_OK, Put(chart, kChartDispRowCount, I2(9)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumnCount, I2(6)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispRow, I2(9)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumn, I2(6)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispData, Text(L"1100").var).hr);
  EXPECT_EQ(L"6 9x6 @9,6=1100", Summary(chart));

  // The cell put writes the current cell only; other cells keep what they had.
  EXPECT_EQ(S_OK, Put(chart, kChartDispRow, I2(2)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumn, I2(3)).hr);
  EXPECT_EQ(L"6 9x6 @2,3=45", Summary(chart));  // from the defaults
  EXPECT_EQ(S_OK, Put(chart, kChartDispData, Text(L"-2.5").var).hr);
  EXPECT_EQ(L"6 9x6 @2,3=-2.5", Summary(chart));

  // Arguments of other types are converted; every supported chart type is taken.
  EXPECT_EQ(S_OK, Put(chart, kChartDispRowCount, Text(L"3").var).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispData, I4(77)).hr);
  EXPECT_EQ(L"6 3x6 @2,3=77", Summary(chart));
  SHORT four = 4;
  VARIANT byReference;
  VariantInit(&byReference);
  byReference.vt = VT_BYREF | VT_I2;
  byReference.piVal = &four;
  // By-reference arguments must be followed to the value they point at. Going from 6 to 4 columns
  // leaves the current cell 2,3 inside, so it still reads 77.
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumnCount, byReference).hr);
  EXPECT_EQ(L"6 3x4 @2,3=77", Summary(chart));
  // The accepted types have a gap: 0 to 9 and 14. The refusal test covers 10, 13 and 15 on the
  // edges of it.
  for (long type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14}) {
    EXPECT_EQ(S_OK, Put(chart, kChartDispChartType, I4(type)).hr) << type;
    EXPECT_EQ(std::to_wstring(type), Get(chart, kChartDispChartType));
  }
}

TEST_F(ChartWindowTest, CountChangesKeepTheCellsThatFit) {
  Create();  // 5 x 4 defaults
  // The current cell starts at the far corner 5,4, so shrinking to 2 x 2 must move it on both
  // axes; it ends at 2,2, where the default value 25 survives.
  EXPECT_EQ(S_OK, Put(chart, kChartDispRow, I2(5)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumn, I2(4)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispRowCount, I2(2)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumnCount, I2(2)).hr);
  EXPECT_EQ(L"1 2x2 @2,2=25", Summary(chart));  // current cell pulled inside, value kept
  // Widening again shows whether the cut cells were really discarded: 2,4 must read 0 and not its
  // former value.
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumnCount, I2(4)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumn, I2(4)).hr);
  EXPECT_EQ(L"1 2x4 @2,4=0", Summary(chart));  // the dropped column comes back empty
}

TEST_F(ChartWindowTest, RefusesWhatItCannotShowAndKeepsItsState) {
  Create();
  // The upper bound in the current-column message is the column count, so 4 columns is what makes
  // 5 the first refused column below.
  Put(chart, kChartDispColumnCount, I2(4));
  const struct {
    DISPID id;
    VARIANT value;
    HRESULT scode;
    // Only the beginning of the message is compared, so the wording after it can change without
    // breaking the test.
    const wchar_t* descriptionStart;
  } cases[] = {
      {kChartDispChartType, I4(-1), kChartInvalidValue, L"지원하지 않는 차트 종류입니다"},
      {kChartDispChartType, I4(10), kChartInvalidValue, L"지원하지 않는 차트 종류입니다"},
      {kChartDispChartType, I4(13), kChartInvalidValue, L"지원하지 않는 차트 종류입니다"},
      {kChartDispChartType, I4(15), kChartInvalidValue, L"지원하지 않는 차트 종류입니다"},
      {kChartDispChartType, I4(0x7FFFFFFF), kChartInvalidValue, L"지원하지 않는"},
      {kChartDispColumnCount, I2(0), kChartInvalidValue, L"열 수는 1에서 100 사이"},
      {kChartDispColumnCount, I2(101), kChartInvalidValue, L"열 수는"},
      {kChartDispColumnCount, I2(-1), kChartInvalidValue, L"열 수는"},
      {kChartDispColumnCount, I4(70000), kChartInvalidValue, L"열 수는"},  // no 16-bit wrap
      {kChartDispRowCount, I2(0), kChartInvalidValue, L"행 수는 1에서 100 사이"},
      {kChartDispRowCount, I2(101), kChartInvalidValue, L"행 수는"},
      {kChartDispColumn, I2(0), kChartInvalidValue, L"현재 열은 1에서 4 사이"},
      {kChartDispColumn, I2(5), kChartInvalidValue, L"현재 열은"},
      {kChartDispRow, I2(0), kChartInvalidValue, L"현재 행은 1에서 5 사이"},
      {kChartDispRow, I2(6), kChartInvalidValue, L"현재 행은"},
  };
  for (const auto& c : cases) {
    const PutResult r = Put(chart, c.id, c.value);
    EXPECT_EQ(DISP_E_EXCEPTION, r.hr) << c.id << " " << c.value.lVal;
    EXPECT_EQ(c.scode, r.scode) << c.id << " " << c.value.lVal;
    // find returns 0 only when the description starts with the expected text; a match further in
    // or none at all fails.
    EXPECT_EQ(0u, r.description.find(c.descriptionStart)) << c.id << " " << c.value.lVal;
    EXPECT_EQ(L"ChartControl", r.source);
  }
  // A cell takes plain decimal text only, so "1e5" is refused even though it is a number in
  // exponent form. A well-formed number beyond the limit gets the range message instead.
  const struct {
    const wchar_t* text;
    const wchar_t* descriptionStart;
  } cells[] = {
      {L"abc", L"셀 값이 10진수가 아닙니다"},  {L"", L"셀 값이 10진수가"},
      {L"1e5", L"셀 값이 10진수가"},          {L"12a", L"셀 값이 10진수가"},
      {L"2000000000", L"셀 값은 -1000000000에서 1000000000 사이"},
  };
  for (const auto& c : cells) {
    const PutResult r = Put(chart, kChartDispData, Text(c.text).var);
    EXPECT_EQ(DISP_E_EXCEPTION, r.hr) << c.text;
    EXPECT_EQ(kChartInvalidValue, r.scode) << c.text;
    EXPECT_EQ(0u, r.description.find(c.descriptionStart)) << c.text;
  }
  // Text that is no number at all, where a number is due: a type mismatch.
  const PutResult mismatch = Put(chart, kChartDispRowCount, Text(L"many").var);
  EXPECT_EQ(DISP_E_EXCEPTION, mismatch.hr);
  EXPECT_EQ(DISP_E_TYPEMISMATCH, mismatch.scode);
  EXPECT_FALSE(mismatch.description.empty());

  EXPECT_EQ(L"1 5x4 @1,1=20", Summary(chart));  // nothing of that reached the chart
}

TEST_F(ChartWindowTest, KeepsToTheDispatchProtocol) {
  Create();
  VARIANT value = I2(3);
  // One argument but no named one: the value is there, yet it isn't marked as the value being put.
  DISPPARAMS unnamed = {&value, nullptr, 1, 0};
  EXPECT_EQ(DISP_E_PARAMNOTFOUND, chart->Invoke(kChartDispRowCount, IID_NULL, 0,
                                                DISPATCH_PROPERTYPUT, &unnamed, nullptr, nullptr,
                                                nullptr));
  VARIANT two[2] = {I2(3), I2(4)};
  DISPID named = DISPID_PROPERTYPUT;
  // The name is right but there are two values, while these properties take no index; the count is
  // what gets refused.
  DISPPARAMS tooMany = {two, &named, 2, 1};
  EXPECT_EQ(DISP_E_BADPARAMCOUNT, chart->Invoke(kChartDispRowCount, IID_NULL, 0,
                                                DISPATCH_PROPERTYPUT, &tooMany, nullptr, nullptr,
                                                nullptr));
  DISPPARAMS one = {&value, &named, 1, 1};
  // 99 is no property of the chart, so a well-formed put must fail on the id and not on its
  // arguments.
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
            chart->Invoke(99, IID_NULL, 0, DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, nullptr));
  // A refusal without an EXCEPINFO to fill still fails.
  VARIANT bad = I4(-1);
  DISPPARAMS refused = {&bad, &named, 1, 1};
  EXPECT_EQ(DISP_E_EXCEPTION, chart->Invoke(kChartDispChartType, IID_NULL, 0,
                                            DISPATCH_PROPERTYPUT, &refused, nullptr, nullptr,
                                            nullptr));

  // The mixed case is deliberate: "column" and "ROWCOUNT" must resolve just like "Row", since
  // Automation names are matched without regard to case.
  const wchar_t* names[] = {L"ChartType", L"column", L"ColumnCount", L"Data", L"Row", L"ROWCOUNT"};
  // Written as numbers and not as the kChartDisp constants, so that a changed constant fails here;
  // callers may have the ids bound in.
  const DISPID ids[] = {3, 4, 5, 9, 12, 13};
  for (int i = 0; i < 6; ++i) {
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(names[i]);
    EXPECT_EQ(S_OK, chart->GetIDsOfNames(IID_NULL, &name, 1, 0, &id));
    EXPECT_EQ(ids[i], id);
  }
  // Starts at 0 so that DISPID_UNKNOWN below can only have been written by the call.
  DISPID id = 0;
  LPOLESTR unknown = const_cast<LPOLESTR>(L"Colour");
  EXPECT_EQ(DISP_E_UNKNOWNNAME, chart->GetIDsOfNames(IID_NULL, &unknown, 1, 0, &id));
  EXPECT_EQ(DISPID_UNKNOWN, id);
}

// Where the chart draws column `column`, in client coordinates.
POINT PointOfColumn(HWND chartWindow, const ChartData& data, int column) {
  // The client rectangle starts at 0,0, so right and bottom serve as width and height. The scan
  // tests one pixel in three each way and returns the first hit from the top, or -1,-1 when the
  // column isn't found.
  RECT rc;
  GetClientRect(chartWindow, &rc);
  for (int y = 0; y < rc.bottom; y += 3)
    for (int x = 0; x < rc.right; x += 3)
      if (ChartColumnAt(data, rc, {x, y}) == column) return {x, y};
  return {-1, -1};
}

TEST_F(ChartWindowTest, LeftClickSendsTheColumnUnderTheCursorToTheSink) {
  RecordingSink sink;
  Create(nullptr, 0, &sink);
  EXPECT_EQ(2, sink.refs);  // kept while the window lives

  // Create was given no state, so the window shows the default data, and hit-testing that same
  // data gives a point that is valid for the window.
  const POINT onColumn3 = PointOfColumn(chartWindow, ChartDefaultData(), 3);
  // Stops here if no pixel was found; a click at -1,-1 would test nothing useful.
  ASSERT_GE(onColumn3.x, 0);
  // SendMessageW returns after the window has handled the click, so the sink's record can be read
  // without pumping messages.
  SendMessageW(chartWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onColumn3.x, onColumn3.y));
  SendMessageW(chartWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));  // the margin
  SendMessageW(chartWindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(onColumn3.x, onColumn3.y));
  // Three clicks but two events: the left click in the margin counts, the right click doesn't.
  ASSERT_EQ(2u, sink.calls.size());
  for (const auto& call : sink.calls) {
    EXPECT_EQ(1550, call.id);
    EXPECT_EQ(DISPATCH_METHOD, call.flags);
    EXPECT_EQ(2u, call.args);
    EXPECT_EQ(VT_BYREF | VT_DISPATCH, call.firstType);
    EXPECT_EQ(VT_BYREF | VT_I4, call.secondType);
    EXPECT_TRUE(call.objectIsNull);
  }
  EXPECT_EQ(3, sink.calls[0].column);
  // A click that hits no column is still reported, with column 0; real columns count from 1.
  EXPECT_EQ(0, sink.calls[1].column);

  // Destroying the parent destroys its child windows too, so the chart window goes with the host.
  DestroyWindow(host.hwnd());
  EXPECT_EQ(1, sink.refs);  // let go with the window
}

TEST_F(ChartWindowTest, OutlivesItsWindowSafely) {
  RecordingSink sink;
  Create(nullptr, 0, &sink);
  chart->AddRef();  // a second holder, as a wrapper class might be
  DestroyWindow(host.hwnd());
  EXPECT_FALSE(IsWindow(chartWindow));
  // The object is still referenced, so the call is legal; it must report the lost window instead
  // of touching it.
  const PutResult r = Put(chart, kChartDispRowCount, I2(3));
  EXPECT_EQ(DISP_E_EXCEPTION, r.hr);
  EXPECT_EQ(RPC_E_DISCONNECTED, r.scode);
  EXPECT_EQ(L"차트 창이 이미 닫혔습니다.", r.description);
  EXPECT_EQ(L"error", Get(chart, kChartDispRowCount));
  // Only the host's two references are left: the window's went with it.
  EXPECT_EQ(1u, chart->Release());
  EXPECT_EQ(0u, chart->Release());
  // Both references are spent, so TearDown must find null here.
  chart = nullptr;
}

TEST_F(ChartWindowTest, ASinkMayDestroyTheChartFromItsEvent) {
  RecordingSink sink;
  Create(nullptr, 0, &sink);
  sink.destroyOnEvent = chartWindow;
  // The exact point doesn't matter, since a left click raises the event on or off a column. The
  // window dies inside that event, so the click handler must not rely on it once Invoke returns.
  SendMessageW(chartWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  EXPECT_EQ(1u, sink.calls.size());
  EXPECT_FALSE(IsWindow(chartWindow));
  EXPECT_EQ(1, sink.refs);
  // The fixture's own reference keeps the automation object alive, so the put fails in an orderly
  // way.
  EXPECT_EQ(DISP_E_EXCEPTION, Put(chart, kChartDispRowCount, I2(3)).hr);
}

// Counts the chart's WM_PAINT messages through a subclass.
WNDPROC g_chartProc = nullptr;
// Global because a window procedure receives no context of its own; the test resets it before
// counting.
int g_paints = 0;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++g_paints;
  // The original procedure must still run: it does the painting, and an unhandled WM_PAINT would
  // keep coming back because the update region is never validated.
  return CallWindowProcW(g_chartProc, hwnd, message, wParam, lParam);
}

TEST_F(ChartWindowTest, ARunOfPutsIsPaintedOnce) {
  Create();
  // Lets the paint that follows creation happen first, so it isn't counted with the puts.
  PumpMessages();
  g_paints = 0;
  g_chartProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      chartWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
  // What a build of 6 x 10 does: counts, type, then 60 cells of three puts each.
  Put(chart, kChartDispRowCount, I2(10));
  Put(chart, kChartDispColumnCount, I2(6));
  Put(chart, kChartDispChartType, I4(kChart3DBar));
  for (short r = 1; r <= 10; ++r) {
    for (short c = 1; c <= 6; ++c) {
      Put(chart, kChartDispRow, I2(r));
      Put(chart, kChartDispColumn, I2(c));
      // 40 * r + c gives each cell its own value, from 41 at 1,1 to 406 at 10,6, so a put that
      // lands in the wrong cell changes the picture.
      ASSERT_EQ(S_OK, Put(chart, kChartDispData, Text(std::to_wstring(40 * r + c).c_str()).var).hr);
    }
  }
  // No messages have been pumped since the puts began, so a count above 0 would mean that a put
  // painted at once instead of just invalidating the window.
  EXPECT_EQ(0, g_paints);
  RECT update;
  // A pending update region proves that the puts did ask for a repaint; zero paints alone would
  // also fit a chart that forgot to.
  EXPECT_TRUE(GetUpdateRect(chartWindow, &update, FALSE));
  PumpMessages();
  EXPECT_EQ(1, g_paints);
  // What was painted is the new chart.
  const Picture screen = CaptureWindow(chartWindow);
  // The same chart built straight from ChartData, bypassing the dispatch object, so the comparison
  // covers the path from the puts to the screen.
  ChartData built;
  built.chartType = kChart3DBar;
  built.Resize(10, 6);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 6; ++c) built.SetCell(r, c, 40 * r + c);
  // Drawn at the size of the capture so the two pictures can be compared pixel by pixel.
  const Picture expected = RenderChart(built, screen.width, screen.height);
  EXPECT_LT(DifferentShare(expected, screen), 0.001);
  SaveScreenshot(screen, "chart_window_after_build");
}

}  // namespace

TEST_F(ChartWindowTest, ItsTextIsWhatItShows) {
  Create();
  EXPECT_EQ(S_OK, Put(chart, kChartDispChartType, I4(kChart3DLine)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispRowCount, I2(2)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumnCount, I2(3)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispRow, I2(2)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispColumn, I2(3)).hr);
  EXPECT_EQ(S_OK, Put(chart, kChartDispData, Text(L"-2.5").var).hr);
  // Rows are separated by semicolons and cells by commas. The values are the defaults for the
  // first 2 rows and 3 columns, except 2,3, where -2.5 has replaced 45.
  const std::wstring expected = L"type=2 rows=2 columns=3 cells=20,35,30;40,25,-2.5";
  // WM_GETTEXTLENGTH and WM_GETTEXT both count characters without the terminator.
  EXPECT_EQ(static_cast<LRESULT>(expected.size()),
            SendMessageW(chartWindow, WM_GETTEXTLENGTH, 0, 0));
  wchar_t text[100];
  EXPECT_EQ(static_cast<LRESULT>(expected.size()),
            SendMessageW(chartWindow, WM_GETTEXT, 100, reinterpret_cast<LPARAM>(text)));
  EXPECT_EQ(expected, text);
  // A short buffer gets the beginning, always terminated; a narrow caller gets it converted.
  EXPECT_EQ(6, SendMessageW(chartWindow, WM_GETTEXT, 7, reinterpret_cast<LPARAM>(text)));
  EXPECT_STREQ(L"type=2", text);
  char narrow[100];
  EXPECT_EQ(static_cast<int>(expected.size()), GetWindowTextA(chartWindow, narrow, 100));
  EXPECT_STREQ("type=2 rows=2 columns=3 cells=20,35,30;40,25,-2.5", narrow);
}
