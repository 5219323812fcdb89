// The page rules: which pages a job prints, and when the default OnPrepareDC ends it.
#include <gtest/gtest.h>

#include "Afx.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CView.h"

namespace {

TEST(PrintInfo, StartsAtPageOneWithTheRangeUnknown)
{
    CPrintInfo info;
    EXPECT_EQ(1u, info.m_nCurPage);
    EXPECT_EQ(1u, info.GetMinPage());
    EXPECT_EQ(0xFFFFu, info.GetMaxPage());
    EXPECT_TRUE(info.m_bContinuePrinting);
    EXPECT_FALSE(info.m_bPreview);
    EXPECT_FALSE(info.m_bDirect);
    ASSERT_NE(nullptr, info.m_pPD);
    // The range is the dialog's: what the view sets is what the dialog shows.
    info.SetMinPage(2);
    info.SetMaxPage(9);
    EXPECT_EQ(2, info.m_pPD->m_pd.nMinPage);
    EXPECT_EQ(9, info.m_pPD->m_pd.nMaxPage);
}

struct RangeCase {
    UINT nMin, nMax;
    bool bUserRange;   // the user chose pages in the dialog (PD_PAGENUMS)
    WORD nFrom, nTo;
    UINT nExpectedFrom, nExpectedTo;
};

TEST(PrintInfo, PrintsTheUsersRangeElseAllPages)
{
    const RangeCase cases[] = {
        {1, 0xFFFF, false, 0, 0, 1, 0xFFFF},
        {1, 5, false, 2, 3, 1, 5},    // a range left in the structure counts only when chosen
        {1, 5, true, 2, 3, 2, 3},
        {3, 7, false, 0, 0, 3, 7},
        {1, 5, true, 4, 4, 4, 4},
    };
    for (const RangeCase& c : cases) {
        CPrintInfo info;
        info.SetMinPage(c.nMin);
        info.SetMaxPage(c.nMax);
        info.m_pPD->m_pd.nFromPage = c.nFrom;
        info.m_pPD->m_pd.nToPage = c.nTo;
        if (c.bUserRange)
            info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
        EXPECT_EQ(c.nExpectedFrom, info.GetFromPage()) << c.nMin << ".." << c.nMax;
        EXPECT_EQ(c.nExpectedTo, info.GetToPage()) << c.nMin << ".." << c.nMax;
    }
}

class CBareView : public CView {
public:
    void OnDraw(CDC*) override {}
};

TEST(PrintInfo, TheDefaultOnPrepareDCEndsAfterPageOneUnlessTheViewKnowsItsPages)
{
    struct Case {
        UINT nMax, nPage;
        bool bContinues;
    } const cases[] = {
        {0xFFFF, 1, true}, {0xFFFF, 2, false}, {0xFFFF, 3, false},
        {3, 1, true}, {3, 2, true}, {3, 3, true},
    };
    CBareView view;
    CDC dc;
    for (const Case& c : cases) {
        CPrintInfo info;
        info.SetMaxPage(c.nMax);
        info.m_nCurPage = c.nPage;
        view.OnPrepareDC(&dc, &info);
        EXPECT_EQ(c.bContinues, info.m_bContinuePrinting != FALSE) << "max " << c.nMax << " page " << c.nPage;
    }
    // On screen there is no job to end.
    view.OnPrepareDC(&dc, NULL);
}

}  // namespace
