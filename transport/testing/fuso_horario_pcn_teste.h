#pragma once

// The fiscal time-zone holder of the NF-e tests, for the CT-e and MDF-e tests, so that dates come
// out the same on any machine.

#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace transport::teste {

using platform::fxutil::testing::FusoHorarioPCN;

}  // namespace transport::teste
