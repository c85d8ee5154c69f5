#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/identificacao_cadastro.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/shared/webservice/core/identificacao_resposta.h"

// Two more CT-e requests: the voiding of a range of unused numbers (the service ends with
// layout 3.00), signed on infInut and, when granted or already granted, kept as procInutCTe;
// and a state's registration query of a taxpayer by IE, CNPJ or CPF (ConsCad in the NF-e
// namespace).

namespace transport::cte {

// The range of numbers to void: the issuer's CNPJ, the model, the series, the year and the
// first and last numbers.
struct TFaixaInutilizacaoCTe {
    QString CNPJ;
    int Modelo = 57, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;
};

class TCTeInutilizacao : public TCTeWebService,
                         public webservice::TIdentificacaoResposta,
                         public TFaixaInutilizacaoCTe {
public:
    explicit TCTeInutilizacao(TFxCTe* owner);
    QString ClassName() const override { return QStringLiteral("TCTeInutilizacao"); }
    // The range, the key data and the justification survive.
    void Clear() override;

    TFaixaInutilizacaoCTe& Faixa() { return *this; }
    QString ID, Protocolo;
    QString Justificativa() const { return justificativa_; }
    // Trimmed; empty or shorter than 15 characters is refused through the component.
    void SetJustificativa(const QString& valor);

    QDateTime dhRecbto() const { return dhRecbto_; }
    QString XML_procInutCTe;
    QString NomeArquivo;

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString PastaInutilizacao() const;

    QString justificativa_;
    QDateTime dhRecbto_;
};

// Setting one of IE, CNPJ or CPF to a non-empty value empties the other two.
class TCTeConsultaCadastro : public TCTeWebService, public dfe::TIdentificacaoCadastro {
public:
    explicit TCTeConsultaCadastro(TFxCTe* owner);
    ~TCTeConsultaCadastro() override;
    QString ClassName() const override { return QStringLiteral("TCTeConsultaCadastro"); }
    // UF, IE, CNPJ and CPF survive.
    void Clear() override;

    QString UF;

    QString versao() const { return versao_; }
    QString verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    QString xMotivo() const { return xMotivo_; }
    int cUF() const { return cUF_; }
    QDateTime DhCons() const { return dhCons_; }
    const dfe::TRetConsCad& RetConsCad() const { return *retorno_; }

protected:
    void InicializarServico() override;
    void FinalizarServico() override;
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;

private:
    bool ComMT() const;

    QString versao_, verAplic_, xMotivo_;
    int cStat_ = 0, cUF_ = 0;
    QDateTime dhCons_;
    QString corpoLembrado_;
    std::unique_ptr<dfe::TRetConsCad> retorno_;
};

}  // namespace transport::cte
