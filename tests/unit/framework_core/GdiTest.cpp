// Drawing objects and device contexts give back what they take, exactly once.
#include "Afx.h"
#include <gtest/gtest.h>

namespace {

// Wine reuses a freed slot of its GDI handle table, so the low word of a fresh probe handle
// moves only when objects leaked in between.
WORD ProbeSlot()
{
    HBRUSH h = ::CreateSolidBrush(RGB(1, 2, 3));
    WORD slot = LOWORD((ULONG_PTR)h);
    ::DeleteObject(h);
    return slot;
}

TEST(GdiObjects, EachObjectDeletesWhatItHoldsOnce)
{
    int live = AfxGetLiveGdiObjectCount();
    HGDIOBJ hBrush;
    {
        CBrush brush(RGB(10, 20, 30));
        hBrush = brush.m_hObject;
        ASSERT_NE(nullptr, hBrush);
        EXPECT_EQ(OBJ_BRUSH, (int)::GetObjectType(hBrush));
        EXPECT_EQ(live + 1, AfxGetLiveGdiObjectCount());
        EXPECT_TRUE(brush.DeleteObject());
        EXPECT_FALSE(brush.DeleteObject());   // nothing left to delete
    }
    EXPECT_EQ(0u, ::GetObjectType(hBrush));
    EXPECT_EQ(live, AfxGetLiveGdiObjectCount());
}

TEST(GdiObjects, MemoryContextsAndBorrowedContextsBalance)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    int borrowed = AfxGetBorrowedDCCount();
    HDC hMemDC;
    {
        CDC* pDC = wnd.GetDC();
        ASSERT_NE(nullptr, pDC);
        EXPECT_EQ(borrowed + 1, AfxGetBorrowedDCCount());
        CDC memDC;
        ASSERT_TRUE(memDC.CreateCompatibleDC(pDC));
        hMemDC = memDC.m_hDC;
        wnd.ReleaseDC(pDC);
        EXPECT_EQ(borrowed, AfxGetBorrowedDCCount());
    }
    EXPECT_EQ(0u, ::GetObjectType(hMemDC));
    wnd.DestroyWindow();
}

TEST(GdiObjects, SelectingBackAndTemporaryWrappersLeakNothing)
{
    WORD before = ProbeSlot();
    int live = AfxGetLiveGdiObjectCount();
    CDC memDC;
    ASSERT_TRUE(memDC.CreateCompatibleDC(NULL));
    HGDIOBJ hStockFont = ::GetCurrentObject(memDC.m_hDC, OBJ_FONT);
    for (int i = 0; i < 200; ++i) {
        LOGFONT lf = {};
        lf.lfHeight = 12 + i % 5;
        strcpy(lf.lfFaceName, "굴림");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* pOld = memDC.SelectObject(&font);
        memDC.TextOut(0, 0, "가나", 4);
        memDC.SelectObject(pOld);
        CBrush brush(RGB(i, 0, 0));
        HGDIOBJ hOld = memDC.SelectObject((HGDIOBJ)brush);
        memDC.Rectangle(0, 0, 10, 10);
        memDC.SelectObject(hOld);
    }
    AfxDeleteTempMaps();
    // The temporary wrapper of the stock font deleted nothing.
    EXPECT_EQ(OBJ_FONT, (int)::GetObjectType(hStockFont));
    EXPECT_EQ(live, AfxGetLiveGdiObjectCount());
    memDC.DeleteDC();
    EXPECT_EQ(before, ProbeSlot());
}

// Text reaches the screen through code page 949: the narrow call draws exactly what the wide
// call draws for the same characters.
TEST(GdiObjects, TextOutConvertsFromCodePage949)
{
    auto render = [](bool narrow) {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        CBitmap bitmap;
        BITMAPINFO bi = {};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 80, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = NULL;
        bitmap.Attach(::CreateDIBSection(dc.m_hDC, &bi, DIB_RGB_COLORS, &bits, NULL, 0));
        HGDIOBJ hOld = dc.SelectObject((HGDIOBJ)bitmap);
        dc.PatBlt(0, 0, 80, 20, WHITENESS);
        if (narrow)
            dc.TextOut(2, 2, "마우스", 6);
        else
            ::TextOutW(dc.m_hDC, 2, 2, L"\uB9C8\uC6B0\uC2A4", 3);
        ::GdiFlush();
        std::vector<DWORD> pixels((DWORD*)bits, (DWORD*)bits + 80 * 20);
        dc.SelectObject(hOld);
        return pixels;
    };
    std::vector<DWORD> narrow = render(true), wide = render(false);
    EXPECT_EQ(wide, narrow);
    EXPECT_NE(std::count(narrow.begin(), narrow.end(), 0x00FFFFFFu), (long)narrow.size());
}

}  // namespace
