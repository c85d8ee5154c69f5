#pragma once

#include <QDateTime>
#include <QString>

#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/events/core/cons_sit_cte.h"
#include "transport/shared/webservice/core/consulta_situacao_transporte.h"

// The situation query of one CT-e by its access key: the authorisation protocol, the
// cancellation and the events the authority holds for it, with the protocol and time that
// stand for the document's current situation.

namespace transport::cte {

class Conhecimento;
class TConhecimentos;

// The CT-e's names for the situation queries of the transport families.
struct TFamiliaConsultaCTe : TFamiliaWebServiceCTe {
    using Pedido = TConsSitCTe;
    static constexpr QString TConsSitCTe::*kChavePedido = &TConsSitCTe::chCTe;
    // The cancellation stands for the CT-e's situation.
    static bool EventoDeSituacao(dfe::TFxTipoEvento t) {
        return t == dfe::TFxTipoEvento::teCancelamento;
    }
};

class TCTeConsulta
    : public webservice::TConsultaSituacaoTransporte<TCTeWebService, TFamiliaConsultaCTe> {
public:
    TCTeConsulta(TFxCTe* owner, TConhecimentos& conhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeConsulta"); }
    void Clear() override;

    // The key from its first pair of digits on; an invalid one raises EFxCTeException.
    void SetCTeChave(const QString& valor) { DefinirChave(valor); }
    QString CTeChave() const { return chave_; }
    bool ExtrairEventos = false;

    QString RetCTeDFe() const { return retDFe_; }
    const dfe::TProcDFe& protCTe() const { return protDFe_; }
    const TRetCancCTe& retCancCTe() const { return retCancCTe_; }
    const TRetEventoCTeCollection& procEventoCTe() const { return procEventoCTe_; }

protected:
    void DefinirURL() override;
    bool TratarResposta() override;
    // Every event of the answer saved under its identifier in its event folder (with
    // Arquivos.SalvarEvento).
    void GravarEventosDaConsulta();
    // The answer's protocol given to the loaded document of the key, its processed form built
    // and saved.
    void AtualizarConhecimento(Conhecimento& doc, const TRetConsSitCTe& ret);

private:
    TConhecimentos& conhecimentos_;
    TRetCancCTe retCancCTe_;
    TRetEventoCTeCollection procEventoCTe_;
};

}  // namespace transport::cte
