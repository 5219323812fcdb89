// A combo box of a dialog or form. Item texts are narrow (code page 949). A selection made
// here (SetCurSel) sends no CBN_SELCHANGE: the control notifies only the user's own changes.
#pragma once
#include "CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;

    // The new item's index (its place in the list, or its sorted place with CBS_SORT);
    // CB_ERR or CB_ERRSPACE on failure.
    int AddString(LPCSTR lpszString);
    void ResetContent();
    int GetCount() const;
    // The selected item's index, CB_ERR when none is selected.
    int GetCurSel() const;
    // Selects item nSelect; an index that names no item clears the selection (the result is
    // then CB_ERR, and the box shows nothing).
    int SetCurSel(int nSelect);
    // The text of item nIndex; CB_ERR (and an empty text) when there is no such item.
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
};
