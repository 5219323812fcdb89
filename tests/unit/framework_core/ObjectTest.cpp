// Runtime classes, creation by class and the debug allocator's records.
#include "Afx.h"
#include <gtest/gtest.h>

#ifdef _DEBUG
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
// As program sources do, so that creation by class records this file. (Only around the
// classes: the test macros below use `new` of their own.)
#define new DEBUG_NEW
#endif

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CUnrelated : public CObject {
    DECLARE_DYNCREATE(CUnrelated)
};
IMPLEMENT_DYNCREATE(CUnrelated, CObject)
#undef new

TEST(RuntimeClass, RecordsCarryNameSizeSchemaAndBase)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ("CCircle", pClass->m_lpszClassName);
    EXPECT_EQ((int)sizeof(CCircle), pClass->m_nObjectSize);
    EXPECT_EQ(0xFFFFu, pClass->m_wSchema);
    ASSERT_NE(nullptr, pClass->m_pfnGetBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CShape), pClass->m_pfnGetBaseClass());
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(CShape)->m_pfnGetBaseClass());
}

TEST(RuntimeClass, IsKindOfFollowsTheBasesOnly)
{
    CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CUnrelated)));
    CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CCircle)));
    // A class without a record of its own reports its nearest base's.
    EXPECT_EQ(RUNTIME_CLASS(CWnd), CWnd().GetRuntimeClass());
}

TEST(RuntimeClass, CreateObjectMakesTheRightClassOrNothing)
{
    CObject* pObject = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(RUNTIME_CLASS(CCircle), pObject->GetRuntimeClass());
    EXPECT_EQ(7, static_cast<CCircle*>(pObject)->m_nRadius);
    delete pObject;
    // DECLARE_DYNAMIC gives no creation function.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());
}

#ifdef _DEBUG
TEST(DebugAllocator, RecordsFileAndLineUntilDeleted)
{
    int before = AfxGetAllocationCount();
    int line = __LINE__ + 1;
    CCircle* pCircle = DEBUG_NEW CCircle;
    LPCSTR file = NULL;
    int recordedLine = 0;
    ASSERT_TRUE(AfxGetAllocationSource(pCircle, &file, &recordedLine));
    EXPECT_STREQ(THIS_FILE, file);
    EXPECT_EQ(line, recordedLine);
    EXPECT_EQ(before + 1, AfxGetAllocationCount());
    delete pCircle;
    EXPECT_EQ(before, AfxGetAllocationCount());
    EXPECT_FALSE(AfxGetAllocationSource(pCircle, NULL, NULL));
}

TEST(DebugAllocator, CreationByClassRecordsTheCreationMacrosSource)
{
    CObject* pObject = RUNTIME_CLASS(CUnrelated)->CreateObject();
    LPCSTR file = NULL;
    ASSERT_TRUE(AfxGetAllocationSource(pObject, &file, NULL));
    EXPECT_STREQ(THIS_FILE, file);
    delete pObject;
}
#endif

}  // namespace
