#pragma once

// The fiscal time-zone rule the CT-e and MDF-e tests hold for as long as a test lives, so that
// dates come out the same on any machine.

#include "platform/fxutil/fuso_horario.h"

namespace transport::teste {

// Holds the process-wide time zone on the state's zone (tzPCN) and puts back the one before.
class FusoHorarioEstado {
public:
    FusoHorarioEstado() : anterior_(platform::fxutil::TimeZoneConf::Global()) {
        platform::fxutil::TimeZoneConf conf;
        conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(conf);
    }
    ~FusoHorarioEstado() { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }
    FusoHorarioEstado(const FusoHorarioEstado&) = delete;
    FusoHorarioEstado& operator=(const FusoHorarioEstado&) = delete;

private:
    platform::fxutil::TimeZoneConf anterior_;
};

}  // namespace transport::teste
