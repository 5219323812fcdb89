// An edit control of a dialog or form, usually tied to its member with DDX_Control.
#pragma once
#include "CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;

    // Selects the characters from nStartChar up to nEndChar (0, -1: all of the text).
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    // The selection's start and end, in characters.
    void GetSel(int& nStartChar, int& nEndChar) const;
};
