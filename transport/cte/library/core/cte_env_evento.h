#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/events/core/ret_evento_cte.h"
#include "transport/shared/webservice/core/envio_evento_transporte.h"

// The sending of the component's CT-e event: the request written, signed on infEvento and
// validated (the message, then the detail against its own type's schema) before it goes, to
// the event service of the key's authoriser (the national one for the EPEC and the other
// national events); each registered result gives its event the processed event, built from the
// bytes signed and the bytes received, and saved with Arquivos.SalvarEvento.

namespace transport::cte {

class TEventoCTe;

class TCTeEnvEvento : public webservice::TEnvioEventoTransporte<TCTeWebService, TEventoCTe,
                                                                TRetEventoCTe, EFxCTeException> {
public:
    TCTeEnvEvento(TFxCTe* owner, TEventoCTe& evento)
        : TEnvioEventoTransporte(owner, evento, TStatusFxCTe::stCTeEvento,
                                 TLayOutCTe::LayCTeEvento) {
        NomearServico("CteRecepcaoEvento", "/cteRecepcaoEvento", "CTeRecepcaoEventoV4");
    }
    QString ClassName() const override { return QStringLiteral("TCTeEnvEvento"); }

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;

private:
    // The event folder of the first event's type for an author.
    QString PastaEvento(const QString& cnpj, const QString& ie) const;
    // Validates the message and the detail of the one event written.
    void Validar(const QString& xml, dfe::TFxTipoEvento tipo);
};

}  // namespace transport::cte
