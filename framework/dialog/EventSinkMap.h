// Event-sink maps: a static table per class that binds the events of the ActiveX controls on a
// window (a form view, a dialog) to member functions, by control id and event dispatch id. The
// control site of each hosted control receives the control's events through an IDispatch and
// hands them to the first entry for that control id and dispatch id in the container window's
// map or its bases' (AfxDispatchControlEvent).
//
// A handler's parameters are given twice: as the VTS_ codes of ON_EVENT, which say what the
// event's arguments are converted to (a by-reference argument must come exactly as that type; a
// by-value one is converted with VariantChangeType), and as the handler's own C++ parameter
// types, from which ON_EVENT makes a small caller that unpacks the converted arguments.
#pragma once
#include "AfxDefs.h"
#include "MessageMap.h"
#include <ole2.h>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class CCmdTarget;

// Parameter codes: each is one byte, the VARTYPE of the argument (VT_BYREF shown as 0x40), so
// that a parameter list is a string literal of codes (VTS_PDISPATCH VTS_PI4).
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR8 "\x45"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_NONE ""
// The byte that stands for VT_BYREF in a parameter code; the rest of the byte is the VARTYPE.
#define VTS_BYREF_BIT 0x40

// Calls a handler with the event's arguments, already converted to the entry's parameter codes
// and in the handler's order. DISP_E_TYPEMISMATCH or DISP_E_BADPARAMCOUNT when the handler's C++
// parameters do not fit them (the handler is then not called).
typedef HRESULT (PASCAL* AFX_EVENTSINK_CALL)(CCmdTarget* pTarget, AFX_PMSG pfn, VARIANT* pArgs,
                                             UINT nArgs);

struct AFX_EVENTSINKMAP_ENTRY {
    UINT nCtlID;
    DISPID dispid;
    const BYTE* pbParams;     // VTS_ codes, zero-terminated; NULL ends the map
    AFX_PMSG pfn;
    AFX_EVENTSINK_CALL pfnCall;
};

struct AFX_EVENTSINKMAP {
    const AFX_EVENTSINKMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_EVENTSINKMAP_ENTRY* (PASCAL* pfnGetEntries)();
};

#define DECLARE_EVENTSINK_MAP() \
public: \
    static const AFX_EVENTSINKMAP eventsinkMap; \
    static const AFX_EVENTSINKMAP* PASCAL _GetBaseEventSinkMap(); \
    static const AFX_EVENTSINKMAP_ENTRY* PASCAL _GetEventSinkEntries(); \
    const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass) \
    const AFX_EVENTSINKMAP* PASCAL theClass::_GetBaseEventSinkMap() \
    { return &baseClass::eventsinkMap; } \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const { return &theClass::eventsinkMap; } \
    const AFX_EVENTSINKMAP theClass::eventsinkMap = { &theClass::_GetBaseEventSinkMap, \
                                                      &theClass::_GetEventSinkEntries }; \
    const AFX_EVENTSINKMAP_ENTRY* PASCAL theClass::_GetEventSinkEntries() \
    { \
        static const AFX_EVENTSINKMAP_ENTRY _eventsinkEntries[] = {

// The handler is named as in a message map; theClass is the class whose map this is.
#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams) \
    { (UINT)(id), (DISPID)(dispid), (const BYTE*)(vtsParams), \
      AfxStorePmsg<decltype(&theClass::pfnHandler)>(&theClass::pfnHandler), \
      &AfxEventSinkCaller<decltype(&theClass::pfnHandler)>::Call },

#define END_EVENTSINK_MAP() \
            { 0, 0, NULL, (AFX_PMSG)0, NULL } \
        }; \
        return _eventsinkEntries; \
    }

// The arguments of one call into a control or of one event from it: n VARIANTs, cleared when
// they go (a copied text or object is freed; what a by-reference VARIANT points to is not).
struct AFX_VARIANT_ARGS {
    explicit AFX_VARIANT_ARGS(size_t n);
    ~AFX_VARIANT_ARGS();
    AFX_VARIANT_ARGS(const AFX_VARIANT_ARGS&) = delete;
    void operator=(const AFX_VARIANT_ARGS&) = delete;
    std::vector<VARIANT> v;
};

// The first entry for the control id and dispatch id in pMap or its bases, or NULL.
const AFX_EVENTSINKMAP_ENTRY* AFXAPI AfxFindEventSinkEntry(const AFX_EVENTSINKMAP* pMap,
                                                           UINT nCtlID, DISPID dispid);

// Delivers an event of control nCtlID to pTarget's event-sink map: converts the arguments
// (pParams, in IDispatch's reversed order) to the entry's parameter codes and calls its handler.
// S_OK when a handler ran, DISP_E_MEMBERNOTFOUND when no entry binds the event, another error
// when the arguments do not fit. A framework exception raised by the handler is reported to the
// user here (the control's code is not unwound) and gives DISP_E_EXCEPTION.
HRESULT AFXAPI AfxDispatchControlEvent(CCmdTarget* pTarget, UINT nCtlID, DISPID dispid,
                                       DISPPARAMS* pParams);

// --- the callers ON_EVENT makes -------------------------------------------------------------------
// The VARIANT type a handler's parameter of C++ type T takes; VT_EMPTY for a type no event can
// pass (ON_EVENT then does not compile). BOOL (int) takes VT_BOOL. Text parameters are not
// offered: our narrow handlers would need a converted copy that no event of ours needs.
template <class T> constexpr VARTYPE AfxEventArgType() { return VT_EMPTY; }
template <> constexpr VARTYPE AfxEventArgType<short>() { return VT_I2; }
template <> constexpr VARTYPE AfxEventArgType<long>() { return VT_I4; }
template <> constexpr VARTYPE AfxEventArgType<double>() { return VT_R8; }
template <> constexpr VARTYPE AfxEventArgType<LPDISPATCH>() { return VT_DISPATCH; }
template <> constexpr VARTYPE AfxEventArgType<int>() { return VT_BOOL; }
template <> constexpr VARTYPE AfxEventArgType<short*>() { return VT_BYREF | VT_I2; }
template <> constexpr VARTYPE AfxEventArgType<long*>() { return VT_BYREF | VT_I4; }
template <> constexpr VARTYPE AfxEventArgType<double*>() { return VT_BYREF | VT_R8; }
template <> constexpr VARTYPE AfxEventArgType<LPDISPATCH*>() { return VT_BYREF | VT_DISPATCH; }

// The handler's argument from a converted VARIANT; false when it holds another type. Every
// member of a VARIANT's value union starts at the union's start, so the value is read there.
template <class T> bool AfxGetEventArg(const VARIANT& v, T* p)
{
    static_assert(AfxEventArgType<T>() != VT_EMPTY, "no event passes a parameter of this type");
    if (v.vt != AfxEventArgType<T>())
        return false;
    if constexpr (std::is_same<T, int>::value)
        *p = v.boolVal != VARIANT_FALSE;
    else
        std::memcpy((void*)p, &v.llVal, sizeof(T));
    return true;
}

template <class T> struct AfxEventSinkCaller;
template <class C, class... A> struct AfxEventSinkCaller<void (C::*)(A...)> {
    typedef void (C::*Handler)(A...);
    static HRESULT PASCAL Call(CCmdTarget* pTarget, AFX_PMSG pfn, VARIANT* pArgs, UINT nArgs)
    {
        if (nArgs != sizeof...(A))
            return DISP_E_BADPARAMCOUNT;
        return Unpack(static_cast<C*>(pTarget), AfxLoadPmsg<Handler>(pfn), pArgs,
                      std::index_sequence_for<A...>());
    }
private:
    template <std::size_t... I>
    static HRESULT Unpack(C* p, Handler pmf, VARIANT* pArgs, std::index_sequence<I...>)
    {
        std::tuple<typename std::decay<A>::type...> args{};
        bool ok = true;
        (void)pArgs;
        ((ok = ok && AfxGetEventArg(pArgs[I], &std::get<I>(args))), ...);
        if (!ok)
            return DISP_E_TYPEMISMATCH;
        (p->*pmf)(std::get<I>(args)...);
        return S_OK;
    }
};
