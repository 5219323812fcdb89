/*
 * Implements the run-time class checks and the memory allocation of the object hierarchy. A type
 * test walks from one class record to the next through their base-class functions until CObject's
 * returns NULL. In debug builds, allocations made with a file and line are also recorded by
 * address until they are freed, and the two query functions at the end read those records.
 */
#include "CObject.h"
#include "CDumpContext.h"
#include <cstdlib>
#include <map>

CRuntimeClass CObject::classCObject = { "CObject", sizeof(CObject), 0xFFFF, NULL, NULL };

CRuntimeClass* PASCAL CObject::_GetBaseClass() { return NULL; }
CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }
CObject::~CObject() {}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == NULL) {
        TRACE("Error: cannot create an object of class %s by class.\n", m_lpszClassName);
        return NULL;
    }
    return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at the class itself, so a class counts as derived from itself; records are compared
    // by address, not by name.
    for (const CRuntimeClass* p = this; p != NULL;
         p = p->m_pfnGetBaseClass != NULL ? (*p->m_pfnGetBaseClass)() : NULL) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }
void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const
{
    ASSERT(GetRuntimeClass() != NULL);
}

void CObject::Dump(CDumpContext& dc) const
{
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << (const void*)this << "\n";
}

// --- allocation records ----------------------------------------------------------------------
namespace {
struct AllocationRecord {
    LPCSTR file;
    int line;
    size_t size;
};
// A function-local map outlives every static object that might still free memory at exit.
std::map<const void*, AllocationRecord>& Records()
{
    static auto* records = new std::map<const void*, AllocationRecord>;
    return *records;
}
}

// Since this is noexcept, a NULL from malloc makes the new expression yield NULL without running
// the constructor.
void* CObject::operator new(size_t nSize) noexcept
{
    return std::malloc(nSize);
}

void* CObject::operator new(size_t nSize, LPCSTR lpszFileName, int nLine) noexcept
{
    void* p = std::malloc(nSize);
#ifdef _DEBUG
    if (p != NULL)
        Records()[p] = AllocationRecord{lpszFileName, nLine, nSize};
#else
    (void)lpszFileName;
    (void)nLine;
#endif
    return p;
}

void CObject::operator delete(void* p) noexcept
{
#ifdef _DEBUG
    // Memory from the plain new has no record, and erasing a missing key does nothing.
    if (p != NULL)
        Records().erase(p);
#endif
    std::free(p);
}

// The counterpart of the file-and-line new: the language calls it when a constructor throws in
// such an expression.
void CObject::operator delete(void* p, LPCSTR, int) noexcept
{
    operator delete(p);
}

BOOL AFXAPI AfxGetAllocationSource(const void* p, LPCSTR* plpszFileName, int* pnLine)
{
    // An address without a record leaves both outputs untouched.
    auto it = Records().find(p);
    if (it == Records().end())
        return FALSE;
    if (plpszFileName != NULL)
        *plpszFileName = it->second.file;
    if (pnLine != NULL)
        *pnLine = it->second.line;
    return TRUE;
}

int AFXAPI AfxGetAllocationCount()
{
    return (int)Records().size();
}
