/*
 * Wraps a GDI brush made either at construction or later through CreateSolidBrush.
 */
#pragma once
#include "CGdiObject.h"

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() {}
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    operator HBRUSH() const { return (HBRUSH)m_hObject; }
};
