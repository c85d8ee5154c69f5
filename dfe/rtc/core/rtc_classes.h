#pragma once

// The tax-reform (IBS, CBS and IS) groups that the fiscal document models hold.
#include "dfe/rtc/core/rtc_documento.h"
#include "dfe/rtc/core/rtc_item.h"
#include "dfe/rtc/core/rtc_mono.h"
#include "dfe/rtc/core/rtc_totais.h"
