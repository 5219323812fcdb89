// A pen, brush, font or bitmap. The object owns what it creates or attaches and deletes it
// exactly once: in DeleteObject or, at the latest, in its destructor. Wrappers handed out by
// FromHandle own nothing.
#pragma once
#include "CObject.h"

class CGdiObject : public CObject {
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject();
    ~CGdiObject() override;

    HGDIOBJ m_hObject;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int nCount, LPVOID lpObject) const;
};

// Live GDI objects owned by framework objects, and device contexts borrowed from windows and
// not yet given back: a test compares them before and after some work to find leaks.
int AFXAPI AfxGetLiveGdiObjectCount();
int AFXAPI AfxGetBorrowedDCCount();
