#pragma once

#include <QString>
#include <QStringList>

#include <utility>

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/sofisa/core/fx_sofisa_cnab400.h"

namespace banking {

// What Banco Sofisa's three forms (its own numbering, Santander's and Itaú's) write alike over
// the layout they derive from: the bank's CNAB 400 header, the simple trailer and CNAB 240
// refused ("Não permitido para o layout deste banco.").
template <class Base>
class TFxFormaSofisa : public TFxApenas400<Base> {
public:
    template <class... Argumentos>
    explicit TFxFormaSofisa(Argumentos&&... argumentos)
        : TFxApenas400<Base>("Não permitido para o layout deste banco.",
                             std::forward<Argumentos>(argumentos)...) {}

    void GerarRegistroHeader400(int, QStringList& remessa) override {
        this->ReiniciarContadores();
        remessa.append(HeaderSofisa400(this->FxBoleto()));
    }
};

// Appends the detail "1" of `campos` and, when the title has one, its message record "2".
void AnexarDetalheSofisa400(TFxBoleto& boleto, const TFxTitulo& titulo,
                            const DetalheSofisa400& campos, QStringList& remessa);

// What tells Sofisa's own form from its Santander form where they are otherwise read alike.
struct FormaRetornoSofisa400 {
    const char* nomeRetorno240;      // in the refusal of a CNAB 240 return
    const char* motivoDesconhecido;  // the text of a reason code the bank has no text for
    bool inscricaoAntesDoDocumento;  // the beneficiary's kind is set before the document
};

// The base of Sofisa's own and Santander forms: the record sizes, the remittance commands, the
// reason texts and the CNAB 400 return (the beneficiary checked by branch and document, each
// detail "1" read by the bank's steps), a CNAB 240 return refused.
class TFxBancoSofisa400 : public TFxFormaSofisa<TFxBancoClass> {
public:
    TFxBancoSofisa400(TFxBanco* AOwner, const FormaRetornoSofisa400& forma);

    int TamanhoEsperadoRegistro(QStringView registro) const override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
    // The first detail's CNPJ/CPF (7-17 of a CPF, 4-17 otherwise), the only beneficiary item
    // the forms compare.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

protected:
    // Whether the header's bank at 77-79 is one of the form's.
    virtual bool BancoDoRetorno400(qint64 banco) const = 0;
    // What the form reads of the header besides the beneficiary and dates.
    virtual void LerCabecalhoRetornoSofisa400(const LinhaRetorno& header);
    // The nosso número and the correspondent's number of a detail.
    virtual void LerNossoNumeroRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& titulo) = 0;

    // The wallet as the bank knows it: 4, 5 and 6 stand for 101, 102 and 201, and 1 for 121
    // where `umE121`; another wallet is given back trimmed.
    static QString CarteiraCurtaSofisa(const TFxTitulo& titulo, bool umE121);

private:
    FormaRetornoSofisa400 forma_;
};

}  // namespace banking
