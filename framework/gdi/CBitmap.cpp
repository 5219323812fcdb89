/*
 * Fills a bitmap object from a program resource or with a new blank bitmap, and returns Attach's
 * result.
 */
#include "CBitmap.h"
#include "CDC.h"

HINSTANCE AFXAPI AfxGetResourceHandle();

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap::CBitmap()
{
    TRACE("CBitmap at %p constructed\n", (void*)this);
}

// The base deletes the bitmap after this.
CBitmap::~CBitmap()
{
    TRACE("CBitmap at %p destroyed (bitmap %p)\n", (void*)this, (void*)m_hObject);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return Attach(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // A fresh memory context gives a monochrome bitmap here; pass the screen's or window's
    // context.
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}
