#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"
#include "framework/common/core/campos_obrigatorios.h"
#include "platform/base/currency.h"

#include <QString>
#include <QVector>

namespace tax {

using platform::base::Currency;

// The ICMS treatment of a tax type.
struct TDadosTipoTributacao {
    QString Situacao;  // TBSITTRIBUTARIA, one character
    int CSTA = 0;      // origin of the goods (TBCSTA)
    QString CSTB;      // ICMS taxation, two characters (TBCSTB)
    Currency ICME;
    Currency ICMS;
    Currency BaseCalculo;
};

// A row of TBTIPOTRIBUTACAO: the integer key as text, the description and the treatment.
struct TRegistroTipoTributacao {
    QString Codigo;
    QString Descricao;
    TDadosTipoTributacao TipoTributacao;
};

inline const QString kMenuTipoTributacao = QStringLiteral("btnCadTipoTributacao");
inline constexpr int kLimiteDescricaoTipoTributacao = 100;

// Keys from the highest code plus one under a write reservation; no unique description.
framework::TDefinicaoCadastro DefinicaoTipoTributacao();
// The three lookups of the window: situations (with SIT_TRIBUTA as classification), CST A and
// CST B.
framework::TDefinicaoCadastro DefinicaoSituacaoTributaria();
framework::TDefinicaoCadastro DefinicaoCSTA();
framework::TDefinicaoCadastro DefinicaoCSTB();

// Situation "T", CST A 0, CST B "00", ICME and ICMS 7.00, base 100.00.
TDadosTipoTributacao NovoTipoTributacao();
TRegistroTipoTributacao NovoRegistroTipoTributacao();
QVector<framework::TCampoObrigatorio> CamposObrigatoriosTipoTributacao(
    const TDadosTipoTributacao& Dados);
// Empty when the required fields are there, the situation has one character and CST B two.
QString ConferirTipoTributacao(const TDadosTipoTributacao& Dados);
bool CSTBComBaseReduzida(const QString& CSTB);
// Rates 0 unless the situation is "T"; base 100 unless CST B reduces it (20, 70, 90).
void NormalizarTipoTributacao(TDadosTipoTributacao& Dados);
bool TipoTributacaoIgual(const TDadosTipoTributacao& A, const TDadosTipoTributacao& B);
bool RegistroTipoTributacaoIgual(const TRegistroTipoTributacao& A,
                                 const TRegistroTipoTributacao& B);

// The prepare hook: nothing for a delete; otherwise the rules above, then the normalisation.
QString ValidarTipoTributacao(framework::TAcaoCadastroSimples Acao,
                              const TRegistroTipoTributacao& Original,
                              TRegistroTipoTributacao& Dados);
bool IdentificarTipoTributacao(const TRegistroTipoTributacao& Dados);
QString DescreverTipoTributacao(const TRegistroTipoTributacao& Dados);

inline const QString kConfiraSituacaoCSTB =
    QString::fromUtf8("Confira a situação tributária e o CST B.");

}  // namespace tax
