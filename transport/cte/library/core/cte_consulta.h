#pragma once

#include <QDateTime>
#include <QString>

#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/events/core/cons_sit_cte.h"

// The situation query of one CT-e by its access key: the authorisation protocol, the
// cancellation and the events the authority holds for it, with the protocol and time that
// stand for the document's current situation.

namespace transport::cte {

class Conhecimento;
class TConhecimentos;

class TCTeConsulta : public TCTeWebService {
public:
    TCTeConsulta(TFxCTe* owner, TConhecimentos& conhecimentos);
    QString ClassName() const override { return QStringLiteral("TCTeConsulta"); }
    void Clear() override;

    // The key from its first pair of digits on; an invalid one raises EFxCTeException.
    void SetCTeChave(const QString& valor);
    QString CTeChave() const { return chave_; }
    bool ExtrairEventos = false;

    QString Protocolo() const { return protocolo_; }
    QDateTime DhRecbto() const { return dhRecbto_; }
    QString XMotivo() const { return xMotivo_; }
    QString versao() const { return versao_; }
    dfe::TFxTipoAmbiente TpAmb() const { return tpAmb_; }
    QString verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    int cUF() const { return cUF_; }
    QString RetCTeDFe() const { return retCTeDFe_; }
    const dfe::TProcDFe& protCTe() const { return protCTe_; }
    const TRetCancCTe& retCancCTe() const { return retCancCTe_; }
    const TRetEventoCTeCollection& procEventoCTe() const { return procEventoCTe_; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;
    // Every event of the answer saved under its identifier in its event folder (with
    // Arquivos.SalvarEvento).
    void GravarEventosDaConsulta();
    // The answer's protocol given to the loaded document of the key, its processed form built
    // and saved.
    void AtualizarConhecimento(Conhecimento& doc, const TRetConsSitCTe& ret);

private:
    TConhecimentos& conhecimentos_;
    QString chave_;
    QString protocolo_;
    QDateTime dhRecbto_;
    QString xMotivo_, versao_, verAplic_;
    dfe::TFxTipoAmbiente tpAmb_ = dfe::TFxTipoAmbiente::taProducao;
    int cStat_ = 0, cUF_ = 0;
    QString retCTeDFe_;
    dfe::TProcDFe protCTe_{QString(), QString(), QString(), QString()};
    TRetCancCTe retCancCTe_;
    TRetEventoCTeCollection procEventoCTe_;
};

}  // namespace transport::cte
