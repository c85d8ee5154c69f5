#pragma once

#include "platform/base/erro.h"

#include <exception>

namespace tools::xmlexport {

// The exporter's failures (log, settings, data store, files); the message is the one the
// main window shows.
class EExportadorXML : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

// The message of any failure: the suite's own text, or what() of another exception.
inline QString MensagemDe(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace tools::xmlexport
