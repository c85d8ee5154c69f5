#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "platform/base/currency.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tax {

using platform::base::Currency;

// A classification of the catalogue (cClassTrib): its first three digits are the IBS/CBS CST.
struct TClassificacaoRTC {
    QString Codigo;
    QString CST;
    QString Descricao;
    QString TipoAliquota;
    Currency ReducaoIBS;
    Currency ReducaoCBS;
    bool NFe = false;
    bool NFCe = false;
    bool CTe = false;
    bool CTeOS = false;
    bool operator==(const TClassificacaoRTC&) const = default;
};

// The document kinds a classification list may be limited to.
enum class TDocumentoClassificacaoRTC { dcTodos, dcNFe, dcNFCe, dcCTe, dcCTeOS };

inline const QString kMenuCatalogoRTC = QStringLiteral("btnCadCatalogoRTC");

// The five rate types, in the order they are offered.
const QStringList& TiposAliquotaRTC();
// The catalogue's columns beside code, CST and description, in table order.
inline const std::array<const char*, 7> kColunasCatalogoRTC = {
    "TIPO_ALIQUOTA", "P_RED_IBS", "P_RED_CBS", "IND_NFE", "IND_NFCE", "IND_CTE", "IND_CTEOS"};
// The condition of a document kind (empty for dcTodos), " where IND_NFE = '1'" and so on.
QString FiltroDocumentoClassificacaoRTC(TDocumentoClassificacaoRTC Documento);

namespace mensagens_catalogo_rtc {
inline const QString kCodigoAlterado =
    QString::fromUtf8("O código de uma classificação existente não pode ser alterado.");
inline const QString kTipoForaDaLista =
    QString::fromUtf8("Selecione um tipo de alíquota da lista.");
inline const QString kCodigoSeisDigitos =
    QString::fromUtf8("Informe o cClassTrib com seis dígitos.");
inline const QString kCSTTresDigitos = QString::fromUtf8("Informe o CST IBS/CBS com três dígitos.");
inline const QString kCSTDiferente =
    QString::fromUtf8("Os três primeiros dígitos do cClassTrib devem corresponder ao CST IBS/CBS.");
inline const QString kReducoes =
    QString::fromUtf8("Informe percentuais de redução de IBS e CBS entre 0 e 100.");
// %1 the code.
inline const QString kJaCadastrado = QString::fromUtf8("O cClassTrib %1 já está cadastrado.");
inline const QString kEmUso = QString::fromUtf8(
    "O cClassTrib %1 está em uso em produtos, regras, configurações ou documentos fiscais.");
}  // namespace mensagens_catalogo_rtc

// "Classificações Tributárias (cClassTrib)" on TB_RTC_CLASSIFICACAO, the code typed as text and
// the CST as the classification column.
framework::TDefinicaoCadastro DefinicaoCatalogoRTC();

// Not empty and only the digits 0 to 9.
bool SomenteDigitos(const QString& Texto);
// Empty text: any; only digits: the code or the CST exactly; else the description contains it,
// ignoring accents and case.
bool ClassificacaoAtendeBusca(const TClassificacaoRTC& Classificacao, const QString& Texto);
TClassificacaoRTC NovaClassificacaoRTC();
bool ClassificacaoIdentificada(const TClassificacaoRTC& Classificacao);
QString DescreverClassificacaoRTC(const TClassificacaoRTC& Classificacao);
// The empty required fields, in order.
QStringList PendenciasClassificacaoRTC(const TClassificacaoRTC& Classificacao);
// The prepare hook: nothing for a delete; the texts trimmed in place, then the rules in order
// (first failure wins). Empty when valid.
QString ValidarClassificacaoRTC(framework::TAcaoCadastroSimples Acao,
                                const TClassificacaoRTC& Anterior, TClassificacaoRTC& Dados);

}  // namespace tax
