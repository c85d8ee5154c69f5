#pragma once

#include "platform/base/erro.h"

namespace tools::xmlexport {

// The exporter's failures (log, settings, data store, files); the message is the one the
// main window shows.
class EExportadorXML : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

}  // namespace tools::xmlexport
