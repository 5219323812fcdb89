// Quenzalo's own members of CQuenzaloView, pasted into the class that shell/View.h.in declares.

protected:
    // Ends the program at once.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // Chooses the picture by the Shift and Ctrl keys held at the press.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    // Draws the picture once more: over the whole view or a third of its size at the cursor.
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // Stamps the picture at the cursor while the left button is down.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // Counts the focus gains of every view.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // Loads the pictures at the first size of any view.
    afx_msg void OnSize(UINT nType, int cx, int cy);
