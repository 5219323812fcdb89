// The chart's automation object: the property puts (and gets) of ChartControl.h, checked and
// applied to the window's data. The window holds one reference and detaches the object when it is
// destroyed; the host's reference may live on, and every call after that fails cleanly.
#pragma once

#include <windows.h>
#include <oaidl.h>

struct ChartData;

// Dispatch ids of the properties.
enum ChartDispId : DISPID {
  kChartDispChartType = 3,
  kChartDispColumn = 4,
  kChartDispColumnCount = 5,
  kChartDispData = 9,
  kChartDispRow = 12,
  kChartDispRowCount = 13,
};

// ActiveX controls' "invalid property value" (error 380 in the control facility).
constexpr HRESULT kChartInvalidValue = static_cast<HRESULT>(0x800A017C);

class ChartDispatch final : public IDispatch {
 public:
  // `data` belongs to the window `window`, which is repainted when the data changes.
  ChartDispatch(ChartData* data, HWND window);
  // The window is going: no more data to work on.
  void Detach();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argError) override;

 private:
  ~ChartDispatch() = default;
  HRESULT Put(DISPID id, VARIANT* value, EXCEPINFO* exception);
  HRESULT Get(DISPID id, VARIANT* result);
  void Changed();

  LONG m_refs = 1;
  ChartData* m_data;
  HWND m_window;
};
