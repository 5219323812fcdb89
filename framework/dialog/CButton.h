// A button of a dialog or form: push button, check box or radio button.
#pragma once
#include "CWnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE. Setting the check of one radio button
    // does not clear the others of its group (DDX_Radio does both).
    int GetCheck() const;
    void SetCheck(int nCheck);
};
