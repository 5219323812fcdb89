/*
 * Turns each property assignment on the chart into one automation put, holding and checking no
 * value on this side. The puts depend on one another: cell data goes to whichever row and column
 * were put last, and those must lie within the counts already set.
 */
#include "Afx.h"
#include "MSChart.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

IMPLEMENT_DYNCREATE(CMSChart, CWnd)

const CLSID& CMSChart::GetClsid()
{
    static const CLSID clsid = {
        0x3A2B370C, 0xBA0A, 0x11D1, {0xB1, 0x37, 0x00, 0x00, 0xF8, 0x75, 0x3F, 0x5D}};
    return clsid;
}

// The properties' dispatch ids and argument types are the control's.
static const BYTE kLong[] = VTS_I4;
static const BYTE kShort[] = VTS_I2;
// The literal's closing zero ends the list of argument types, so each of these tables describes
// exactly one argument.
static const BYTE kText[] = VTS_BSTR;

void CMSChart::SetChartType(long nNewValue)
{
    InvokeHelper(3, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kLong, nNewValue);
}
void CMSChart::SetCurrentColumn(short nNewValue)
{
    InvokeHelper(4, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kShort, nNewValue);
}
void CMSChart::SetColumnCount(short nNewValue)
{
    InvokeHelper(5, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kShort, nNewValue);
}
void CMSChart::SetCellData(LPCSTR lpszNewValue)
{
    InvokeHelper(9, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kText, lpszNewValue);
}
void CMSChart::SetCurrentRow(short nNewValue)
{
    InvokeHelper(12, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kShort, nNewValue);
}
void CMSChart::SetRowCount(short nNewValue)
{
    InvokeHelper(13, DISPATCH_PROPERTYPUT, VT_EMPTY, NULL, kShort, nNewValue);
}
