/*
 * Drives the combo box by window messages, converting item text to UTF-16 on the way in and back
 * to code page 949 on the way out. No item is cached here, so every query asks the control.
 */
#include "CComboBox.h"
#include "Encoding.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}
CComboBox::~CComboBox() {}

int CComboBox::AddString(LPCSTR lpszString)
{
    return (int)::SendMessageW(m_hWnd, CB_ADDSTRING, 0, (LPARAM)AfxToWide(lpszString).c_str());
}

void CComboBox::ResetContent() { ::SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0); }
int CComboBox::GetCount() const { return (int)::SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0); }
int CComboBox::GetCurSel() const { return (int)::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0); }
int CComboBox::SetCurSel(int nSelect)
{
    int nResult = (int)::SendMessageW(m_hWnd, CB_SETCURSEL, (WPARAM)nSelect, 0);
    // Windows clears the selection when the index names no item; Wine 8 keeps the old one
    // then, so it is cleared here.
    if (nResult == CB_ERR && nSelect != -1)
        ::SendMessageW(m_hWnd, CB_SETCURSEL, (WPARAM)-1, 0);
    return nResult;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    rString.Empty();
    // This length counts UTF-16 units without the terminator, hence the extra element in the
    // buffer below.
    LRESULT nLength = ::SendMessageW(m_hWnd, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
    if (nLength == CB_ERR)
        return CB_ERR;
    std::wstring text((size_t)nLength + 1, L'\0');
    nLength = ::SendMessageW(m_hWnd, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)&text[0]);
    if (nLength == CB_ERR)
        return CB_ERR;
    rString = CString::FromWide(text.c_str(), (int)nLength);
    // Bytes, not the control's count: two Korean syllables give 4.
    return rString.GetLength();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    // Fetches the whole text because the byte length is known only after conversion.
    CString text;
    return GetLBText(nIndex, text);
}
