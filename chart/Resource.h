// Obrina's own resource and control identifiers; the shell's (about box 100, frame 128) come
// with the shell's header.
#pragma once

// The chart form: dialog template and its initial data.
#define IDD_CHART_FORM 101
#define IDC_EDIT_COLS 1000          // column count
#define IDC_EDIT_ROWS 1001          // row count
#define IDC_BUTTON_BUILD 1002       // "확인&H": builds the chart
#define IDC_COMBO_CHARTTYPE 1003    // the chart-type list
#define IDC_CHART 1004              // the chart control
