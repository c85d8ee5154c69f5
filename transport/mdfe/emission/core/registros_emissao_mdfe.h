#pragma once

#include "dfe/codes/core/conversao.h"
#include "dfe/codes/core/tabela_codigos.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

#include <QString>

// What the issuing of a manifest passes between its steps: the signed document, the authority's
// answer, the refusals, the code lists of the edit screen and the progress texts.

namespace transport {

// The key (44 digits) and the signed MDF-e.
struct TDocumentoAssinadoMDFe {
    QString Chave;
    QString XML;
};

struct TRetornoMDFe {
    QString Protocolo;
    platform::base::TDateTime DataRecebimento = 0;
    int Codigo = 0;  // cStat
    QString Motivo;
    QString XML;
};

struct TRetornoAutorizacaoMDFe {
    QString Chave;
    TRetornoMDFe Protocolo;
};

// A manifest not sent, or refused.
class EAutorizacaoMDFe : public platform::base::EErro {
public:
    using EErro::EErro;
};
// The authority may have authorised the manifest: query before anything else.
class EAutorizacaoIndeterminadaMDFe : public EAutorizacaoMDFe {
public:
    using EAutorizacaoMDFe::EAutorizacaoMDFe;
};

// The code lists the edit screen picks from (the value stored is the ID): the cargo types, whose
// ID is the position in the cargo-type enumeration, and the payment components.
const dfe::TTabelaCodigos& TiposCargaMDFe();
const dfe::TTabelaCodigos& TiposComponenteMDFe();

// The progress text of a status of the component: the environment line, CR LF and the status
// line, or empty when the status has no text.
QString TextoStatusMDFe(mdfe::TStatusFxMDFe Status);
QString TextoProgressoMDFe(mdfe::TStatusFxMDFe Status, dfe::TFxTipoAmbiente Ambiente);

namespace mensagens_emissao_mdfe {
inline const QString kNaoEncontrado =
    QString::fromUtf8("MDF-e não encontrado na base de dados, por favor tente novamente!");
inline const QString kIEProprietario = QString::fromUtf8(
    "Campor I.E. obrigatório quando o proprietário não é o emitente iniciado no aplicativo");
inline const QString kCEPSemDigitos =
    QString::fromUtf8("O CEP da lotação em %1 não contém dígitos.");
inline const QString kSemDescarregamento =
    QString::fromUtf8("Favor informar o município de descarregamento.");
inline const QString kSemCTe = QString::fromUtf8("Favor informar ao menos um CT-e.");
inline const QString kSemNFe = QString::fromUtf8("Favor informar ao menos uma NF-e.");
inline const QString kOrientacaoCIOT = QString::fromUtf8(
    "Em Transporte → CIOT, informe o código externo e o CPF ou CNPJ de quem o gerou. Depois "
    "salve o MDF-e.");
inline const QString kCIOTObrigatorio =
    QString::fromUtf8("CIOT obrigatório para este MDF-e. ") + kOrientacaoCIOT;
inline const QString kCIOTLinha = QString::fromUtf8("CIOT na linha %1: %2 %3");
inline const QString kCIOTForaDoXML = QString::fromUtf8(
    "O XML gerado pelo Fx não contém todos os vínculos de CIOT informados. O MDF-e não foi "
    "assinado.");
inline const QString kXMLNaoCarregado =
    QString::fromUtf8("Não foi possível carregar o XML assinado para reenvio.");
inline const QString kChaveOuAmbiente =
    QString::fromUtf8("A chave ou o ambiente do XML diverge da consulta.");
inline const QString kSemAssinatura = QString::fromUtf8("O XML gravado não contém assinatura.");
inline const QString kAssinaturaInvalida =
    QString::fromUtf8("O XML gravado não pôde ser validado com a assinatura original.");
inline const QString kXMLMudou = QString::fromUtf8("O XML assinado mudou durante a consulta.");
inline const QString kSituacaoMudou =
    QString::fromUtf8("A situação do MDF-e mudou. Consulte novamente para atualizar a lista.");
}  // namespace mensagens_emissao_mdfe

}  // namespace transport
