// Event-sink maps: a hosted control's events reach the first entry for its id and dispatch id in
// the container window's map or its bases', with the arguments converted to the entry's codes.
#include <gtest/gtest.h>

#include "HostingTestSupport.h"

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// What the handlers saw, in order.
struct Seen {
    // One record serves all the handlers; a handler fills what it does not receive with NULL, 0 or
    // FALSE. The two pointers are kept for comparing addresses. They point to variables of the
    // running test and must not be followed after it.
    std::string handler;
    LPDISPATCH* ppObject;
    long* pValue;
    long value;
    short small;
    BOOL flag;
};
// Global because the handlers are members of the forms and know nothing of the test. It has to be
// cleared before each test that counts its entries.
std::vector<Seen> g_seen;

class CBaseForm : public CWnd {
public:
    // CForm binds the same control and dispatch id, so this handler must not run for a CForm; its
    // record would give away a lookup that starts at the base.
    void OnBaseClick(LPDISPATCH* ppObject, long* pValue)
    {
        g_seen.push_back(Seen{ "base 1550", ppObject, pValue, 0, 0, FALSE });
    }
    void OnBaseOther(long value) { g_seen.push_back(Seen{ "base 7", NULL, NULL, value, 0, FALSE }); }
    DECLARE_EVENTSINK_MAP()
};

// An entry gives the control's id, the dispatch id, the handler and the argument codes. The VTS_
// codes are string literals that the compiler joins, so no comma may stand between them.
BEGIN_EVENTSINK_MAP(CBaseForm, CWnd)
    ON_EVENT(CBaseForm, 1004, 1550, OnBaseClick, VTS_PDISPATCH VTS_PI4)
    ON_EVENT(CBaseForm, 1004, 7, OnBaseOther, VTS_I4)
END_EVENTSINK_MAP()

class CForm : public CBaseForm {
public:
    void OnChartEvent(LPDISPATCH* ppObject, long* pValue)
    {
        g_seen.push_back(Seen{ "form 1550", ppObject, pValue, 0, 0, FALSE });
        *pValue = 1234;
    }
    // Bound to the same event as OnChartEvent but one line later in the map, so it must stay
    // silent: the search ends at the first entry.
    void OnSecondChartEvent(LPDISPATCH* ppObject, long* pValue)
    {
        g_seen.push_back(Seen{ "form 1550 again", ppObject, pValue, 0, 0, FALSE });
    }
    // The parameters have to follow the codes of the map entry in order and type: VTS_I2, VTS_I4,
    // VTS_BOOL.
    void OnValues(short small, long value, BOOL flag)
    {
        g_seen.push_back(Seen{ "form 8", NULL, NULL, value, small, flag });
    }
    void OnOtherControl() { g_seen.push_back(Seen{ "form 1005", NULL, NULL, 0, 0, FALSE }); }
    void OnThrows() { AfxThrowUserException(); }
    // The codes say a by-reference long; the handler takes a short: never called.
    void OnMismatched(short*) { g_seen.push_back(Seen{ "mismatched", NULL, NULL, 0, 0, FALSE }); }
    DECLARE_EVENTSINK_MAP()
};

// The second name links this map to that of CBaseForm, where the search goes on when no entry here
// fits, as for dispatch id 7.
BEGIN_EVENTSINK_MAP(CForm, CBaseForm)
    ON_EVENT(CForm, 1004, 1550, OnChartEvent, VTS_PDISPATCH VTS_PI4)
    ON_EVENT(CForm, 1004, 1550, OnSecondChartEvent, VTS_PDISPATCH VTS_PI4)
    ON_EVENT(CForm, 1004, 8, OnValues, VTS_I2 VTS_I4 VTS_BOOL)
    ON_EVENT(CForm, 1005, 1550, OnOtherControl, VTS_NONE)
    ON_EVENT(CForm, 1004, 9, OnThrows, VTS_NONE)
    ON_EVENT(CForm, 1004, 10, OnMismatched, VTS_PI4)
END_EVENTSINK_MAP()

// Arguments for IDispatch::Invoke, given first to last and stored last first.
struct Args {
    std::vector<VARIANT> v;
    Args& Add(VARIANT x)
    {
        // IDispatch expects the last argument at index 0. Each new one goes in front, so
        // Add(a).Add(b) leaves {b, a}.
        v.insert(v.begin(), x);
        return *this;
    }
    // Frees the strings made by Bstr. VariantClear leaves what a VT_BYREF argument points to
    // alone, so the variables of the test stay intact. A temporary Args lives to the end of its
    // full expression, so the arguments are still there while Fire runs.
    ~Args()
    {
        for (VARIANT& x : v)
            VariantClear(&x);
    }
    // Asks for no result and no exception details, so the returned HRESULT is all that a control
    // would learn. Without arguments the array is NULL and the count 0.
    HRESULT Fire(IDispatch* sink, DISPID dispid)
    {
        DISPPARAMS params = { v.empty() ? NULL : v.data(), NULL, (UINT)v.size(), 0 };
        return sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, NULL,
                            NULL, NULL);
    }
};
// The value goes into the widest member of the union. The smaller ones share its low bytes, so
// Make(VT_I2, 1) reads back as the short 1.
VARIANT Make(VARTYPE vt, LONGLONG bits)
{
    VARIANT x;
    VariantInit(&x);
    x.vt = vt;
    x.llVal = bits;
    return x;
}
// Passes the address of the test's own variable, so that a test can see what a handler writes
// there.
VARIANT Ref(VARTYPE vt, void* p)
{
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_BYREF | vt;
    x.byref = p;
    return x;
}
// The string belongs to the VARIANT and is freed by the Args it is added to.
VARIANT Bstr(const wchar_t* s)
{
    VARIANT x;
    VariantInit(&x);
    x.vt = VT_BSTR;
    x.bstrVal = SysAllocString(s);
    return x;
}

class EventSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxEnableControlContainer();
        FakeControls::Get().Reset();
        g_seen.clear();
        std::vector<BYTE> tmpl =
            TemplateBuilder(false, WS_POPUP, 300, 200)
                .Item(1004, kFakeClass, L"", kChild, 1, 1, 50, 50)
                .Item(1005, kFakeClass, L"", kChild, 60, 1, 50, 50)
                .Item(1006, L"{3A2B370C-BA0A-11D1-B137-0000F8753F5D}", L"", kChild, 120, 1, 150, 150)
                .Build();
        ASSERT_TRUE(COleControlContainer::CreateDlgIndirect(&m_form, tmpl.data(),
                                                            (DWORD)tmpl.size(), NULL, NULL, 0));
        // The template has three ActiveX items, but 1006 is the real chart and keeps no record
        // among the fakes.
        ASSERT_EQ(2u, FakeControls::Get().created.size());
        // Without saved states the controls are made in the order of the template: record 0 is
        // 1004 and record 1 is 1005. The pointers are borrowed, so a test that uses a sink after
        // the window is gone has to take a reference first.
        m_sink = FakeControls::Get().created[0].sink;
        m_otherSink = FakeControls::Get().created[1].sink;
    }
    void TearDown() override
    {
        if (m_form.m_hWnd != NULL)
            m_form.DestroyWindow();
        FakeControls::Get().Reset();
    }
    CForm m_form;
    IDispatch* m_sink = NULL;
    IDispatch* m_otherSink = NULL;
};

TEST_F(EventSinkTest, AnEventGoesToTheFirstEntryForItsControlAndDispatchId)
{
    LPDISPATCH object = NULL;
    long value = 5;
    EXPECT_EQ(S_OK, Args().Add(Ref(VT_DISPATCH, &object)).Add(Ref(VT_I4, &value)).Fire(m_sink, 1550));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ("form 1550", g_seen[0].handler);
    EXPECT_EQ(&object, g_seen[0].ppObject);   // the control's own variables, by reference
    EXPECT_EQ(&value, g_seen[0].pValue);
    // Written by the form's handler: a by-reference argument carries the answer back to the
    // control.
    EXPECT_EQ(1234, value);

    // The other control's 1550 has an entry of its own; dispatch id 7 only the base has.
    EXPECT_EQ(S_OK, Args().Fire(m_otherSink, 1550));
    // The map of CForm has no entry for 7, so the search has to reach the one in CBaseForm.
    EXPECT_EQ(S_OK, Args().Add(Make(VT_I4, 77)).Fire(m_sink, 7));
    ASSERT_EQ(3u, g_seen.size());
    EXPECT_EQ("form 1005", g_seen[1].handler);
    EXPECT_EQ("base 7", g_seen[2].handler);
    EXPECT_EQ(77, g_seen[2].value);

    // Events that no entry binds are no error of the control's.
    EXPECT_EQ(S_OK, Args().Fire(m_otherSink, 7));
    EXPECT_EQ(S_OK, Args().Fire(m_sink, 12345));
    EXPECT_EQ(3u, g_seen.size());
}

TEST_F(EventSinkTest, ByValueArgumentsAreConvertedToTheEntrysCodes)
{
    EXPECT_EQ(S_OK, Args()
                        .Add(Make(VT_I4, 12))     // to VTS_I2
                        .Add(Bstr(L"-70000"))     // to VTS_I4
                        .Add(Make(VT_I2, 1))      // to VTS_BOOL
                        .Fire(m_sink, 8));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(12, g_seen[0].small);
    // Too large for a short, so this also shows that the text was converted to a long without
    // being cut.
    EXPECT_EQ(-70000, g_seen[0].value);
    EXPECT_TRUE(g_seen[0].flag);
    // A by-reference value is accepted where the entry wants one by value: it is read through the
    // pointer, and the handler gets 3.
    short byRef = 3;
    EXPECT_EQ(S_OK, Args()
                        .Add(Ref(VT_I2, &byRef))
                        .Add(Make(VT_I4, 4))
                        .Add(Make(VT_BOOL, VARIANT_FALSE))
                        .Fire(m_sink, 8));
    ASSERT_EQ(2u, g_seen.size());
    EXPECT_EQ(3, g_seen[1].small);
    EXPECT_FALSE(g_seen[1].flag);
}

TEST_F(EventSinkTest, ArgumentsThatDoNotFitCallNoHandler)
{
    long value = 0;
    short small = 0;
    LPDISPATCH object = NULL;
    // A by-reference argument must be of exactly the entry's type.
    EXPECT_EQ(DISP_E_TYPEMISMATCH,
              Args().Add(Ref(VT_DISPATCH, &object)).Add(Ref(VT_I2, &small)).Fire(m_sink, 1550));
    // The reverse of the conversion above: a plain value cannot stand in for a reference, because
    // the handler would have no variable to write to.
    EXPECT_EQ(DISP_E_TYPEMISMATCH,
              Args().Add(Make(VT_DISPATCH, 0)).Add(Ref(VT_I4, &value)).Fire(m_sink, 1550));
    // The entry's codes ask for two arguments and only one is given.
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, Args().Add(Ref(VT_DISPATCH, &object)).Fire(m_sink, 1550));
    // This text is no numeral in digits, so it cannot become the short that the first code asks
    // for.
    EXPECT_EQ(DISP_E_TYPEMISMATCH,
              Args().Add(Bstr(L"열둘")).Add(Make(VT_I4, 1)).Add(Make(VT_BOOL, 0)).Fire(m_sink, 8));
    // The codes fit, the handler's own parameter does not.
    EXPECT_EQ(DISP_E_TYPEMISMATCH, Args().Add(Ref(VT_I4, &value)).Fire(m_sink, 10));
    EXPECT_TRUE(g_seen.empty());
}

TEST_F(EventSinkTest, AHandlersExceptionStopsAtTheSink)
{
    // A C++ exception must not cross the COM call into the control, so the sink catches it and
    // answers with an HRESULT.
    EXPECT_EQ(DISP_E_EXCEPTION, Args().Fire(m_sink, 9));
    // The form goes on taking events.
    long value = 0;
    LPDISPATCH object = NULL;
    EXPECT_EQ(S_OK, Args().Add(Ref(VT_DISPATCH, &object)).Add(Ref(VT_I4, &value)).Fire(m_sink, 1550));
    EXPECT_EQ(1u, g_seen.size());
}

// The chart on a form of its own, as Obrina's view binds it.
class CChartForm : public CWnd {
public:
    // Reads both values during the event, since the control's variables need not exist later. The
    // flag of the record is borrowed here to say that no object was given.
    void OnChartEvent(LPDISPATCH* ppObject, long* pColumn)
    {
        g_seen.push_back(Seen{ "chart", ppObject, pColumn, *pColumn, 0, *ppObject == NULL });
    }
    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CChartForm, CWnd)
    ON_EVENT(CChartForm, 1004, 1550, OnChartEvent, VTS_PDISPATCH VTS_PI4)
END_EVENTSINK_MAP()

TEST(ChartEvents, AClickOnTheChartReachesTheFormsHandler)
{
    // This test has no fixture, so it enables containment and clears the record itself.
    AfxEnableControlContainer();
    g_seen.clear();
    std::vector<BYTE> tmpl =
        TemplateBuilder(false, WS_POPUP, 300, 200)
            .Item(1004, L"{3A2B370C-BA0A-11D1-B137-0000F8753F5D}", L"", kChild, 1, 1, 150, 150)
            .Build();
    CChartForm form;
    ASSERT_TRUE(COleControlContainer::CreateDlgIndirect(&form, tmpl.data(), (DWORD)tmpl.size(),
                                                        NULL, NULL, 0));
    HWND hChart = ::GetDlgItem(form.m_hWnd, 1004);
    ASSERT_NE((HWND)NULL, hChart);
    // The top left corner is no series: column 0, and no object.
    ::SendMessageW(hChart, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ("chart", g_seen[0].handler);
    EXPECT_EQ(0, g_seen[0].value);
    EXPECT_TRUE(g_seen[0].flag);
    form.DestroyWindow();
}

TEST_F(EventSinkTest, TheSinkOutlivesItsSiteQuietly)
{
    // Stands for a control that holds on to its sink. Without this reference the sink could be
    // gone together with the window, and the call below would go to freed memory.
    m_sink->AddRef();
    m_form.DestroyWindow();
    long value = 0;
    LPDISPATCH object = NULL;
    // With its site gone the sink has no form to call, yet it answers S_OK, as it does for an
    // event that no entry binds.
    EXPECT_EQ(S_OK, Args().Add(Ref(VT_DISPATCH, &object)).Add(Ref(VT_I4, &value)).Fire(m_sink, 1550));
    EXPECT_TRUE(g_seen.empty());
    m_sink->Release();
}

}  // namespace
