// The root of the class library: runtime-class records, creation by class, diagnostics and
// the debug allocator that remembers where each object was made.
#pragma once
#include "AfxDefs.h"

class CObject;
class CArchive;
class CDumpContext;

// One record per class that declares it: what the class is called, how big it is, how to make
// one, and which record its base has. The base is reached through a function so that records
// in different translation units need no particular order of static initialisation.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (PASCAL* m_pfnCreateObject)();
    CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();

    CObject* CreateObject() const;   // NULL when the class cannot be created by class
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    static CRuntimeClass* PASCAL _GetBaseClass(); \
    virtual CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, pfnNew) \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); } \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), 0xFFFF, pfnNew, &class_name::_GetBaseClass }; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, NULL)

// `new` here is whatever the including source makes of it: with `#define new DEBUG_NEW` the
// allocation records that source file and the line of this macro.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, &class_name::CreateObject)

class CObject {
public:
    static CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL _GetBaseClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    // The allocator of every framework object. It returns NULL instead of throwing, so that
    // `new CSomething` gives NULL on failure and the constructor does not run.
    static void* operator new(size_t nSize) noexcept;
    static void* operator new(size_t nSize, LPCSTR lpszFileName, int nLine) noexcept;
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, LPCSTR lpszFileName, int nLine) noexcept;
    static void* operator new(size_t, void* p) noexcept { return p; }
    static void operator delete(void*, void*) noexcept {}

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

protected:
    CObject() {}

private:
    CObject(const CObject&) = delete;
    void operator=(const CObject&) = delete;
};

// Debug builds keep a record of each live object allocated through CObject's allocator.
// Gives the source file and line that allocated p; FALSE when p has no record (release
// builds keep none).
BOOL AFXAPI AfxGetAllocationSource(const void* p, LPCSTR* plpszFileName, int* pnLine);
// Number of live records; a test can compare it before and after some work.
int AFXAPI AfxGetAllocationCount();
