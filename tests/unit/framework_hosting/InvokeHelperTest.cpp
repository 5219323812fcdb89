// CWnd::InvokeHelper on a hosted control: how the arguments reach the control's IDispatch, how
// results come back, and the exceptions that a failed call raises.
#include <gtest/gtest.h>

#include "HostingTestSupport.h"

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// Runs the call and gives the exception it raised (the caller deletes it), or NULL.
template <class E, class F>
E* Raised(F call)
{
    // The handler for E has to come first, since the CException one would catch the expected type
    // too. Any other framework exception is reported and deleted here, and the caller then gets
    // NULL just as if nothing had been raised.
    try {
        call();
    } catch (E* e) {
        return e;
    } catch (CException* e) {
        ADD_FAILURE() << "another exception: " << e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
    }
    return NULL;
}

// Each test gets a fresh dialog with the recording fake (1004), a chart (1005) and a plain static
// that hosts nothing (1006). The CWnd members are attached to the first two so that InvokeHelper
// can be called on them.
class InvokeHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxEnableControlContainer();
        // Comes before the dialog is made, so that created and calls hold only what this test
        // causes.
        FakeControls::Get().Reset();
        std::vector<BYTE> tmpl =
            TemplateBuilder(false, WS_POPUP, 200, 200)
                .Item(1004, kFakeClass, L"", kChild, 1, 1, 50, 50)
                .Item(1005, L"{3A2B370C-BA0A-11D1-B137-0000F8753F5D}", L"", kChild, 60, 1, 100, 100)
                .Item(1006, L"STATIC", L"", kChild, 1, 60, 20, 10)
                .Build();
        ASSERT_TRUE(COleControlContainer::CreateDlgIndirect(&m_dlg, tmpl.data(), (DWORD)tmpl.size(),
                                                            NULL, NULL, 0));
        ASSERT_TRUE(m_fake.SubclassDlgItem(1004, &m_dlg));
        ASSERT_TRUE(m_chart.SubclassDlgItem(1005, &m_dlg));
    }
    void TearDown() override
    {
        // The dialog goes first: the fake's objects still have the references held in FakeControls
        // while the container lets go of them, and whatever is recorded during the closing is
        // wiped by Reset.
        m_dlg.DestroyWindow();
        FakeControls::Get().Reset();
    }
    const FakeCall& LastCall()
    {
        // Stands in when nothing was called, so that a test fails on its expectations instead of
        // reading the back of an empty vector. Otherwise the reference points into calls, and the
        // next call may move it.
        static FakeCall none;
        return FakeControls::Get().calls.empty() ? none : FakeControls::Get().calls.back();
    }
    CWnd m_dlg, m_fake, m_chart;
};

TEST_F(InvokeHelperTest, APutPassesItsOneValueNamedAsThePut)
{
    // The descriptor decides how InvokeHelper reads the variable arguments, and the compiler
    // cannot check the match. That is why the values below carry casts and suffixes.
    static const BYTE i2[] = VTS_I2;
    static const BYTE i4[] = VTS_I4;
    static const BYTE bstr[] = VTS_BSTR;
    static const BYTE boolean[] = VTS_BOOL;
    static const BYTE r8[] = VTS_R8;
    m_fake.InvokeHelper(5, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i2, (short)-7);
    // Too large for 16 bits: cut to a short it would arrive as -4464.
    m_fake.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, -70000L);
    m_fake.InvokeHelper(9, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, bstr, "한글 120");
    // The cast makes the argument a full pointer; a bare NULL may be passed as an int.
    m_fake.InvokeHelper(9, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, bstr, (LPCSTR)NULL);
    m_fake.InvokeHelper(7, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, boolean, TRUE);
    m_fake.InvokeHelper(8, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, r8, 2.5);
    const std::vector<FakeCall>& calls = FakeControls::Get().calls;
    // Has to stop the test when the count is wrong, because the checks below index calls directly.
    ASSERT_EQ(6u, calls.size());
    for (const FakeCall& call : calls) {
        EXPECT_EQ(DISPATCH_PROPERTYPUT, call.flags);
        EXPECT_FALSE(call.wantsResult);
        ASSERT_EQ(1u, call.args.size());
        ASSERT_EQ(1u, call.named.size());
        // Automation expects the new value of a property put as a named argument with this
        // reserved identifier; it is the only argument here, so both lists have one element.
        EXPECT_EQ(DISPID_PROPERTYPUT, call.named[0]);
    }
    EXPECT_EQ(5, calls[0].dispid);
    EXPECT_EQ(VT_I2, calls[0].args[0].vt);
    EXPECT_EQ(-7, calls[0].args[0].iVal);
    EXPECT_EQ(VT_I4, calls[1].args[0].vt);
    EXPECT_EQ(-70000, calls[1].args[0].lVal);
    EXPECT_EQ(VT_BSTR, calls[2].args[0].vt);
    EXPECT_STREQ(L"한글 120", calls[2].args[0].bstrVal);   // from code page 949
    EXPECT_EQ(VT_BSTR, calls[3].args[0].vt);
    // SysStringLen gives 0 for NULL as well, so either a null or an empty string is accepted.
    EXPECT_EQ(0u, SysStringLen(calls[3].args[0].bstrVal));
    EXPECT_EQ(VT_BOOL, calls[4].args[0].vt);
    // The C value TRUE is 1 but VARIANT_TRUE is -1, so this shows that the value was converted and
    // not just copied.
    EXPECT_EQ(VARIANT_TRUE, calls[4].args[0].boolVal);
    EXPECT_EQ(VT_R8, calls[5].args[0].vt);
    EXPECT_EQ(2.5, calls[5].args[0].dblVal);
}

TEST_F(InvokeHelperTest, AMethodGetsItsArgumentsLastFirstAndByReference)
{
    // Adjacent literals join into one descriptor, one element per argument in the order of the
    // call.
    static const BYTE params[] = VTS_I2 VTS_BSTR VTS_PI4;
    long out = 1;
    m_fake.InvokeHelper(42, DISPATCH_METHOD, VT_EMPTY, NULL, params, (short)1, "둘", &out);
    const FakeCall& call = LastCall();
    EXPECT_EQ(42, call.dispid);
    EXPECT_TRUE(call.named.empty());
    ASSERT_EQ(3u, call.args.size());
    // The array runs backwards: args[0] is the address of out, passed last, and args[2] is the
    // short, passed first.
    EXPECT_EQ(VT_BYREF | VT_I4, call.args[0].vt);
    EXPECT_EQ(VT_BSTR, call.args[1].vt);
    EXPECT_STREQ(L"둘", call.args[1].bstrVal);
    EXPECT_EQ(VT_I2, call.args[2].vt);
    EXPECT_EQ(99, out);   // written by the control through the reference
    // Without a descriptor no arguments are read. The reference call is not used past this point,
    // since a new record may move the old ones.
    m_fake.InvokeHelper(43, DISPATCH_METHOD, VT_EMPTY, NULL, NULL);
    EXPECT_TRUE(LastCall().args.empty());
}

TEST_F(InvokeHelperTest, AGetConvertsTheResultToTheTypeAskedFor)
{
    FakeControls& f = FakeControls::Get();
    // The fake copies this result for each call, so one setting serves both reads below: 12
    // arrives as a short and then as the text "12".
    f.result.vt = VT_I4;
    f.result.lVal = 12;
    short s = 0;
    m_fake.InvokeHelper(5, DISPATCH_PROPERTYGET, VT_I2, &s, NULL);
    EXPECT_TRUE(LastCall().wantsResult);
    EXPECT_EQ(12, s);
    CString text;
    // For VT_BSTR the result goes into a CString, not a BSTR.
    m_fake.InvokeHelper(5, DISPATCH_PROPERTYGET, VT_BSTR, &text, NULL);
    EXPECT_STREQ("12", text);
    // Empties the variant before its fields are set by hand. The string stored next belongs to f
    // and is freed by Reset.
    VariantClear(&f.result);
    f.result.vt = VT_BSTR;
    f.result.bstrVal = SysAllocString(L"차트");
    m_fake.InvokeHelper(9, DISPATCH_PROPERTYGET, VT_BSTR, &text, NULL);
    EXPECT_STREQ("차트", text);   // code page 949
    long n = 0;
    // The control's call succeeds here; it is turning the text into a number that fails, and that
    // error reaches the caller as an exception too.
    COleException* e = Raised<COleException>(
        [&] { m_fake.InvokeHelper(9, DISPATCH_PROPERTYGET, VT_I4, &n, NULL); });
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(DISP_E_TYPEMISMATCH, e->m_sc);
    e->Delete();
}

TEST_F(InvokeHelperTest, ARefusalRaisesTheControlsDescription)
{
    static const BYTE i4[] = VTS_I4;
    FakeControls& f = FakeControls::Get();
    f.invokeResult = DISP_E_EXCEPTION;
    f.exception.scode = (SCODE)0x800A017C;
    // Owned by f. The exception is built from a copy, so this string is still there to be freed
    // below.
    f.exception.bstrDescription = SysAllocString(L"지원하지 않는 값입니다");
    COleDispatchException* e = Raised<COleDispatchException>(
        [&] { m_fake.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, -1L); });
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("지원하지 않는 값입니다", e->m_strDescription);
    EXPECT_STREQ("FakeControl", e->m_strSource);
    EXPECT_EQ((SCODE)0x800A017C, e->m_scError);
    char message[200];
    EXPECT_TRUE(e->GetErrorMessage(message, sizeof message));
    EXPECT_STREQ("지원하지 않는 값입니다", message);
    e->Delete();

    // Details the control fills in only when asked; an error number without a code.
    f.deferredDescription = true;
    // Freed and set to NULL so that the text can come only from the deferred function, and so that
    // Reset does not free it again.
    SysFreeString(f.exception.bstrDescription);
    f.exception.bstrDescription = NULL;
    f.exception.scode = 0;
    f.exception.wCode = 380;
    e = Raised<COleDispatchException>(
        [&] { m_fake.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, -1L); });
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("나중에 채운 설명", e->m_strDescription);
    EXPECT_EQ(380, e->m_wCode);
    // 380 is 0x17C, and with the error bit and the control facility it becomes 0x800A017C, the
    // same code the first half gave directly as scode.
    EXPECT_EQ(MAKE_SCODE(SEVERITY_ERROR, FACILITY_CONTROL, 380), e->m_scError);
    e->Delete();
}

TEST_F(InvokeHelperTest, AFailureWithoutDetailsRaisesAnOleException)
{
    static const BYTE i4[] = VTS_I4;
    for (HRESULT hr : {E_FAIL, DISP_E_TYPEMISMATCH, DISP_E_MEMBERNOTFOUND}) {
        // The fake fills in the EXCEPINFO only for DISP_E_EXCEPTION, so for these codes the
        // HRESULT is all there is to report.
        FakeControls::Get().invokeResult = hr;
        COleException* e = Raised<COleException>(
            [&] { m_fake.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, 1L); });
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(hr, e->m_sc);
        char message[200] = "";
        EXPECT_TRUE(e->GetErrorMessage(message, sizeof message));
        // Only checks that there is some text, since the system's wording depends on its language.
        EXPECT_NE('\0', message[0]);
        e->Delete();
    }
    // A window that hosts no control.
    CWnd* pStatic = m_dlg.GetDlgItem(1006);
    // The fake is still set to answer DISP_E_MEMBERNOTFOUND, so E_NOINTERFACE below shows that the
    // failure did not come from it.
    COleException* e = Raised<COleException>(
        [&] { pStatic->InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, 1L); });
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(E_NOINTERFACE, e->m_sc);
    e->Delete();
}

TEST_F(InvokeHelperTest, TheChartTakesPutsAndRefusesAnUnknownType)
{
    static const BYTE i2[] = VTS_I2;
    static const BYTE i4[] = VTS_I4;
    static const BYTE bstr[] = VTS_BSTR;
    m_chart.InvokeHelper(13, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i2, (short)2);
    m_chart.InvokeHelper(5, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i2, (short)1);
    m_chart.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, 4L);
    m_chart.InvokeHelper(12, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i2, (short)2);
    m_chart.InvokeHelper(4, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i2, (short)1);
    m_chart.InvokeHelper(9, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, bstr, "480");
    // The chart shows its state as window text, so one comparison checks the combined effect of
    // the puts: the type is 4 and the last text is the second cell.
    EXPECT_EQ(L"type=4 rows=2 columns=1 cells=20;480", Text(m_chart.m_hWnd));
    COleDispatchException* e = Raised<COleDispatchException>(
        [&] { m_chart.InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, i4, -1L); });
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("지원하지 않는 차트 종류입니다: -1", e->m_strDescription);
    e->Delete();
    // The refused put must leave the chart as it was, so the text is the same as before it.
    EXPECT_EQ(L"type=4 rows=2 columns=1 cells=20;480", Text(m_chart.m_hWnd));
}

}  // namespace
