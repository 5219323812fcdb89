// Tolvarin's own members of CTolvarinView, pasted into the class that shell/View.h.in declares.

protected:
    // Beeps and writes the position at the top left corner, over whatever is there.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // Ends the program at once.
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
