// Resource ids of the dialog tests' templates (DialogTest.rc).
#pragma once

// A creature picker: OK, Cancel, a group box, three radio buttons (the group begins at the
// first; the edit box after them is still in the group), a count box, a static that starts the
// next group.
#define IDD_CREATURE 130
#define IDC_OCTOPUS 1000
#define IDC_PENGUIN 1001
#define IDC_SEAHORSE 1002
#define IDC_COUNT 1003

// A combo box and a list box filled from the template's initial data, and a stand-in for an
// ActiveX control whose saved state the initial data carries.
#define IDD_LISTS 140
#define IDC_KIND_COMBO 1010
#define IDC_NAME_LIST 1011
#define IDC_STATE_HOLDER 1012

// Initial data whose second entry runs past the resource's end.
#define IDD_BAD_INIT 141

// A radio group with other controls inside it, then a radio button of the next group.
#define IDD_MIXED_GROUP 150
#define IDC_RADIO_A 1100
#define IDC_CHECK_IN_GROUP 1101
#define IDC_STATIC_IN_GROUP 1102
#define IDC_RADIO_B 1103
#define IDC_PUSH_IN_GROUP 1104
#define IDC_RADIO_C 1105
#define IDC_NEXT_GROUP 1106
#define IDC_RADIO_NEXT 1107

// No such template.
#define IDD_MISSING 999
