// The chart control's window class, as the program sees it: a window of ours bound to the
// control on the form, carrying the control's class identifier, with the six property puts the
// view makes. Each goes through the control's automation object; a value the control refuses
// raises the framework's dispatch exception.
#pragma once
#include "Afx.h"

class CMSChart : public CWnd {
    DECLARE_DYNCREATE(CMSChart)
public:
    // {3A2B370C-BA0A-11D1-B137-0000F8753F5D}
    static const CLSID& GetClsid();

    void SetChartType(long nNewValue);
    void SetCurrentColumn(short nNewValue);
    void SetColumnCount(short nNewValue);
    void SetCellData(LPCSTR lpszNewValue);
    void SetCurrentRow(short nNewValue);
    void SetRowCount(short nNewValue);
};
