#pragma once
#include "CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    // Debug builds trace both, so that a test sees when a program's static pictures are made
    // and freed (AFX_TRACE_FILE).
    CBitmap();
    ~CBitmap() override;

    // A bitmap resource of the program (run-length encoded ones included), as a
    // device-dependent bitmap.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
    operator HBITMAP() const { return (HBITMAP)m_hObject; }
};
