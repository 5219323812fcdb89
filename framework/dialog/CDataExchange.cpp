#include "CDataExchange.h"
#include "CException.h"
#include "CWinApp.h"
#include "Encoding.h"
#include <climits>
#include <cstdio>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL),
      m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWnd = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (hWnd == NULL) {
        TRACE("Error: no control with id %d for the data exchange.\n", nIDC);
        AfxThrowUserException();
    }
    m_hWndLastControl = hWnd;
    m_bEditLastControl = FALSE;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate) {
        TRACE("Warning: the data exchange failed while filling the controls.\n");
    } else if (m_hWndLastControl != NULL) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw new CUserException;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CException* e) {
        // A CUserException has been reported already (its ReportError shows nothing); any
        // other framework exception is shown now.
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

namespace {
CString ControlText(HWND hWnd)
{
    CWnd control;
    control.m_hWnd = hWnd;
    CString text;
    control.GetWindowText(text);
    control.m_hWnd = NULL;
    return text;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A whole decimal number in the range of int, with blanks around it and an optional sign.
bool ParseInt(LPCSTR p, int& result)
{
    while (IsBlank(*p))
        ++p;
    bool bNegative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        if (n > (long long)INT_MAX + 1)
            return false;
    }
    while (IsBlank(*p))
        ++p;
    if (*p != '\0')
        return false;
    if (bNegative)
        n = -n;
    if (n > INT_MAX)
        return false;
    result = (int)n;
    return true;
}
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int n;
        if (!ParseInt(ControlText(hWnd), n)) {
            AfxMessageBox("정수를 입력하십시오.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = n;
    } else {
        char text[16];
        snprintf(text, sizeof text, "%d", value);
        ::SetWindowTextW(hWnd, AfxToWide(text).c_str());
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(hWnd);
    else
        ::SetWindowTextW(hWnd, value.ToWide().c_str());
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    if (!(::GetWindowLongW(hWndFirst, GWL_STYLE) & WS_GROUP))
        TRACE("Warning: radio group %d does not begin with WS_GROUP.\n", nIDC);
    if (pDX->m_bSaveAndValidate)
        value = -1;

    // The group runs in template (z-)order up to the next control that starts a group. The
    // button control answers DLGC_RADIOBUTTON for BS_RADIOBUTTON and BS_AUTORADIOBUTTON only,
    // so statics, edits and other buttons in the group are passed over.
    int nButton = 0;
    HWND hWnd = hWndFirst;
    do {
        if (::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = nButton;
            } else {
                // BM_SETCHECK gives a checked radio button WS_TABSTOP and takes it from the
                // others; loading leaves the tab stops as they were (as the template has them,
                // unless the user has clicked a button since).
                LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
                ::SendMessageW(hWnd, BM_SETCHECK, nButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
                if (::GetWindowLongW(hWnd, GWL_STYLE) != style)
                    ::SetWindowLongW(hWnd, GWL_STYLE, style);
            }
            ++nButton;
        }
        hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
    } while (hWnd != NULL && !(::GetWindowLongW(hWnd, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWnd)) {
        TRACE("Error: control %d could not be tied to its member.\n", nIDC);
        pDX->Fail();
    }
}
