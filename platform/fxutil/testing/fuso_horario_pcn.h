#pragma once

// Holds the process-wide time zone on the fiscal rule (tzPCN) for as long as it lives and puts
// back the one in force before, so the tests' dates come out the same on any machine. The tests
// of every fiscal document (NF-e, CT-e, MDF-e) hold it.

#include "platform/fxutil/fuso_horario.h"

namespace platform::fxutil::testing {

class FusoHorarioPCN {
public:
    FusoHorarioPCN() : anterior_(platform::fxutil::TimeZoneConf::Global()) {
        platform::fxutil::TimeZoneConf conf;
        conf.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(conf);
    }
    ~FusoHorarioPCN() { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }
    FusoHorarioPCN(const FusoHorarioPCN&) = delete;
    FusoHorarioPCN& operator=(const FusoHorarioPCN&) = delete;

private:
    platform::fxutil::TimeZoneConf anterior_;
};

}  // namespace platform::fxutil::testing
