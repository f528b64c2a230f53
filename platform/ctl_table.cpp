// The kinds' handler and action tables, indexed by CTL_ kind.
#include "platform/ctl.h"

// Maps a control's kind to its handler and its action. Both tables must keep the order of the CTL_
// values, and a null entry means that the kind has no action.
const DlgHandlerFn gCtlHandlers[CTL_KIND_COUNT] = {
    CtlLabelProc,     CtlLineProc,        CtlFrameProc,    CtlTitleBarProc,    CtlCustomProc,
    CtlDynTextProc,   CtlButtonProc,      CtlCheckBoxProc, CtlRadioProc,       CtlTextFieldProc,
    CtlNumberFieldProc, CtlListBoxProc,   CtlDialProc,     CtlButtonGroupProc, CtlAreaProc};

const DlgActionFn gCtlActions[CTL_KIND_COUNT] = {
    nullptr,       nullptr, nullptr,         CtlTitleBarAct, nullptr,
    nullptr,       CtlButtonAct, CtlCheckBoxAct, CtlRadioAct, nullptr,
    nullptr,       CtlListBoxAct, nullptr,   CtlButtonGroupAct, CtlAreaAct};
