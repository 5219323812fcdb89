#include "ChartDispatch.h"

#include <cwchar>

#include "ChartData.h"

namespace {

// A refusal the host can show: the description becomes its message box's text.
HRESULT Refuse(EXCEPINFO* exception, HRESULT scode, const wchar_t* description) {
  if (exception) {
    ZeroMemory(exception, sizeof *exception);
    exception->scode = scode;
    exception->bstrSource = SysAllocString(L"ChartControl");
    exception->bstrDescription = SysAllocString(description);
  }
  return DISP_E_EXCEPTION;
}

const struct {
  const wchar_t* name;
  DISPID id;
} kNames[] = {
    {L"ChartType", kChartDispChartType}, {L"Column", kChartDispColumn},
    {L"ColumnCount", kChartDispColumnCount}, {L"Data", kChartDispData},
    {L"Row", kChartDispRow}, {L"RowCount", kChartDispRowCount},
};

bool KnownId(DISPID id) {
  for (const auto& entry : kNames)
    if (entry.id == id) return true;
  return false;
}

}  // namespace

ChartDispatch::ChartDispatch(ChartData* data, HWND window) : m_data(data), m_window(window) {}

void ChartDispatch::Detach() {
  m_data = nullptr;
  m_window = nullptr;
}

HRESULT STDMETHODCALLTYPE ChartDispatch::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE ChartDispatch::AddRef() { return ++m_refs; }

ULONG STDMETHODCALLTYPE ChartDispatch::Release() {
  const ULONG refs = --m_refs;
  if (refs == 0) delete this;
  return refs;
}

HRESULT STDMETHODCALLTYPE ChartDispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ChartDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE ChartDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                       DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  // No method takes named arguments: only the first name can be known.
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    if (i == 0 && names[0]) {
      for (const auto& entry : kNames)
        if (_wcsicmp(entry.name, names[0]) == 0) ids[0] = entry.id;
    }
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT STDMETHODCALLTYPE ChartDispatch::Invoke(DISPID id, REFIID riid, LCID, WORD flags,
                                                DISPPARAMS* params, VARIANT* result,
                                                EXCEPINFO* exception, UINT* argError) {
  if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (!KnownId(id)) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  if (flags & DISPATCH_PROPERTYPUT) {
    if (params->cArgs != 1) return DISP_E_BADPARAMCOUNT;
    if (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
      return DISP_E_PARAMNOTFOUND;
    if (!m_data) return Refuse(exception, RPC_E_DISCONNECTED, L"차트 창이 이미 닫혔습니다.");
    const HRESULT hr = Put(id, &params->rgvarg[0], exception);
    if (hr == DISP_E_EXCEPTION && argError) *argError = 0;
    return hr;
  }
  if (flags & DISPATCH_PROPERTYGET) {
    if (params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
    if (!result) return E_INVALIDARG;
    if (!m_data) return Refuse(exception, RPC_E_DISCONNECTED, L"차트 창이 이미 닫혔습니다.");
    return Get(id, result);
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT ChartDispatch::Put(DISPID id, VARIANT* value, EXCEPINFO* exception) {
  ChartData& d = *m_data;
  wchar_t text[160];
  if (id == kChartDispData) {
    VARIANT string;
    VariantInit(&string);
    if (FAILED(VariantChangeType(&string, value, 0, VT_BSTR)))
      return Refuse(exception, DISP_E_TYPEMISMATCH, L"셀 값은 10진수 문자열이어야 합니다.");
    double number = 0;
    const bool isNumber = ChartParseDecimal(string.bstrVal, &number);
    VariantClear(&string);
    if (!isNumber) return Refuse(exception, kChartInvalidValue, L"셀 값이 10진수가 아닙니다.");
    if (!ChartCellValueInRange(number))
      return Refuse(exception, kChartInvalidValue,
                    L"셀 값은 -1000000000에서 1000000000 사이여야 합니다.");
    d.SetCell(d.currentRow, d.currentColumn, number);
    Changed();
    return S_OK;
  }

  // The rest are whole numbers; converting to 32 bits first lets a large count be refused as out
  // of range instead of failing as an overflow of 16 bits.
  VARIANT number;
  VariantInit(&number);
  if (FAILED(VariantChangeType(&number, value, 0, VT_I4)))
    return Refuse(exception, DISP_E_TYPEMISMATCH, L"값이 정수가 아닙니다.");
  const long n = number.lVal;
  switch (id) {
    case kChartDispChartType:
      if (!ChartTypeSupported(n)) {
        swprintf(text, 160, L"지원하지 않는 차트 종류입니다: %ld", n);
        return Refuse(exception, kChartInvalidValue, text);
      }
      if (d.chartType != n) {
        d.chartType = static_cast<int>(n);
        Changed();
      }
      return S_OK;
    case kChartDispRowCount:
    case kChartDispColumnCount: {
      const bool rows = id == kChartDispRowCount;
      if (n < kChartMinCount || n > kChartMaxCount) {
        swprintf(text, 160, L"%ls 수는 %d에서 %d 사이여야 합니다: %ld", rows ? L"행" : L"열",
                 kChartMinCount, kChartMaxCount, n);
        return Refuse(exception, kChartInvalidValue, text);
      }
      const int count = static_cast<int>(n);
      if (count != (rows ? d.rowCount : d.columnCount)) {
        d.Resize(rows ? count : d.rowCount, rows ? d.columnCount : count);
        Changed();
      }
      return S_OK;
    }
    case kChartDispRow:
    case kChartDispColumn: {
      const bool row = id == kChartDispRow;
      const int count = row ? d.rowCount : d.columnCount;
      if (n < 1 || n > count) {
        swprintf(text, 160, L"현재 %ls은 1에서 %d 사이여야 합니다: %ld", row ? L"행" : L"열", count,
                 n);
        return Refuse(exception, kChartInvalidValue, text);
      }
      (row ? d.currentRow : d.currentColumn) = static_cast<int>(n);
      return S_OK;  // which cell is current does not show
    }
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT ChartDispatch::Get(DISPID id, VARIANT* result) {
  const ChartData& d = *m_data;
  VariantInit(result);
  switch (id) {
    case kChartDispChartType:
      result->vt = VT_I4;
      result->lVal = d.chartType;
      return S_OK;
    case kChartDispData: {
      wchar_t text[40];
      swprintf(text, 40, L"%.15g", d.Cell(d.currentRow, d.currentColumn));
      result->vt = VT_BSTR;
      result->bstrVal = SysAllocString(text);
      return result->bstrVal ? S_OK : E_OUTOFMEMORY;
    }
  }
  result->vt = VT_I2;
  result->iVal = static_cast<SHORT>(id == kChartDispColumn        ? d.currentColumn
                                    : id == kChartDispColumnCount ? d.columnCount
                                    : id == kChartDispRow         ? d.currentRow
                                                                  : d.rowCount);
  return S_OK;
}

void ChartDispatch::Changed() {
  // Only invalidate: a host putting many values gets one paint when its loop goes idle.
  if (m_window) InvalidateRect(m_window, nullptr, FALSE);
}
