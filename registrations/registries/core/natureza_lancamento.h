#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>

namespace registrations {

// A posting nature: the kind ("D" expense, "C" revenue) in Observacao and its
// classification ("F" fixed or "V" variable expense, "R" revenue).
struct TDadosNatLancamento {
    QString Codigo;
    QString Descricao;
    QString Observacao;
    QString Classificacao;
};

// A movement type: the kind ("E" entry, "S" exit, "A" adjustment) in Observacao.
struct TDadosTipoMovimento {
    QString Codigo;
    QString Descricao;
    QString Observacao;
};

inline const QString kMenuNatLancamento = QStringLiteral("btnCadNaturezaLanc");
inline const QString kMenuTipoMovimento = QStringLiteral("btnCadTipoMovimento");
inline constexpr int kLimiteDescricaoNatureza = 200;
inline constexpr int kLimiteDescricaoTipoMovimento = 50;

// Natures: internal rows (NTL_SISTEMA "S") may be edited but not deleted.
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoCadastroNaturezas();
// The same for the windows that load the natures into a lookup.
framework::TDefinicaoCadastro DefinicaoCadastroNaturezas();
// Movement types: unique descriptions; internal rows neither edited nor deleted.
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoCadastroTiposMovimento();

TDadosNatLancamento NovaNatLancamento();
bool IdentificarNatLancamento(const TDadosNatLancamento& Dados);
QString DescreverNatLancamento(const TDadosNatLancamento& Dados);
// Description required (at most 200); the pair kind/classification D-F, D-V or C-R.
QString PrepararNatLancamento(framework::TAcaoCadastroSimples Acao,
                              const TDadosNatLancamento& Original, TDadosNatLancamento& Dados);

TDadosTipoMovimento NovoTipoMovimento();
bool IdentificarTipoMovimento(const TDadosTipoMovimento& Dados);
QString DescreverTipoMovimento(const TDadosTipoMovimento& Dados);
// Description required (at most 50); the kind E, S or A.
QString PrepararTipoMovimento(framework::TAcaoCadastroSimples Acao,
                              const TDadosTipoMovimento& Original, TDadosTipoMovimento& Dados);

}  // namespace registrations
