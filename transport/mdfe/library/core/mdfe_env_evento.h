#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "dfe/webservice/core/dist_dfe.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/mdfe_webservice.h"
#include "transport/mdfe/library/events/core/env_evento_mdfe.h"
#include "transport/mdfe/library/events/core/ret_evento_mdfe.h"
#include "transport/shared/webservice/core/distribuicao_transporte.h"
#include "transport/shared/webservice/core/envio_evento_transporte.h"

// The sending of an MDF-e event (signed, validated against the event schema and its detail's,
// the processed event filed) and the national distribution of the documents of interest of a
// CNPJ or CPF.

namespace transport::mdfe {

class TMDFeEnvEvento : public webservice::TEnvioEventoTransporte<TMDFeWebService, TEventoMDFe,
                                                                 TRetEventoMDFe, EFxMDFeException> {
public:
    TMDFeEnvEvento(TFxMDFe* owner, TEventoMDFe& evento)
        : TEnvioEventoTransporte(owner, evento, TStatusFxMDFe::stMDFeEvento,
                                 TLayOutMDFe::LayMDFeEvento) {
        NomearServico("MDFeRecepcaoEvento", "/mdfeRecepcaoEvento");
    }
    QString ClassName() const override { return QStringLiteral("TMDFeEnvEvento"); }

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    // True only for 135 and 136 (event registered).
    bool TratarResposta() override;

private:
    void Validar(const QString& xml, TSchemaMDFe schema);
};

// The MDF-e's names for the distributions of the transport families.
struct TFamiliaDistribuicaoMDFe : TFamiliaWebServiceMDFe {
    // The request's own group is mdfeDadosMsg, inside the operation's element.
    static constexpr const char* kOperacao = "mdfeDistDFeInteresse";
    static constexpr dfe::TSchemaDFe kEsquemaEvento = dfe::TSchemaDFe::schprocEventoMDFe;
    static constexpr bool kNomeDoUltimoItem = false;
    static constexpr bool kEventoSoComSalvarEvento = true;
    static bool Documento(dfe::TSchemaDFe s) { return s == dfe::TSchemaDFe::schprocMDFe; }
    static QString NomeDoItem(const dfe::TdocZipCollectionItem& item);
    template <class Arquivos>
    static bool PastaPorEmissao(const Arquivos& a) {
        return a.EmissaoPathMDFe;
    }
};

class TDistribuicaoDFe
    : public webservice::TDistribuicaoTransporte<TMDFeWebService, TFamiliaDistribuicaoMDFe> {
public:
    explicit TDistribuicaoDFe(TFxMDFe* owner)
        : TDistribuicaoTransporte(owner, TStatusFxMDFe::stMDFeDistDFeInt,
                                  TLayOutMDFe::LayMDFeDistDFeInt) {
        NomearServico("MDFeDistribuicaoDFe", "/mdfeDistDFeInteresse");
    }
    QString ClassName() const override { return QStringLiteral("TDistribuicaoDFe"); }

    QString chMDFe;

    // The most an answer may have before it is read.
    static constexpr qsizetype kTamanhoMaximoResposta = 16 * 1024 * 1024;

protected:
    void DefinirDadosMsg() override;
    // An answer above the cap is refused before it is parsed.
    bool TratarResposta() override;
};

}  // namespace transport::mdfe
