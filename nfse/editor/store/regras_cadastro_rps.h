#pragma once
// The rules of the RPS edit tab kept apart from its window: which pages, columns and groups
// show for the service code and the data, the own PIS/COFINS debits, the totals and the steps of
// the live IBS/CBS preview, the service lines (a chosen service's price, the classification of
// the first line, the checks before another line, a page switch while a line is typed), the
// recipient's municipality and the reuse of an earlier foreign taker. They work on the editing
// session's datasets; the window binds its controls to them.

#include "nfse/editor/store/sessao_rps.h"

#include <QString>
#include <QStringList>

namespace nfse {

namespace mensagens_cadastro_rps {
inline const QString kAutorizada =
    QStringLiteral("NFS-e autorizada. Os dados fiscais desta emissao estao preservados.");
inline const QString kLinhaEmDigitacao =
    QStringLiteral("A previa RTC sera atualizada ao concluir a digitacao do servico.");
inline const QString kAguardandoDados =
    QStringLiteral("Previa RTC sera atualizada quando competencia e servicos forem informados.");
inline const QString kAguardandoCorrecao = QStringLiteral("Previa RTC aguardando correcao: ");
inline const QString kPreviaInicial =
    QStringLiteral("A previa RTC e atualizada automaticamente durante a digitacao.");
inline const QString kSelecioneServico =
    QStringLiteral("Selecione o servico atual antes de adicionar outro.");
inline const QString kInformeValor =
    QStringLiteral("Informe o valor do servico atual antes de adicionar outro.");
inline const QString kSelecioneUnidade =
    QStringLiteral("Selecione primeiro a unidade imobiliaria do ajuste.");
inline const QString kResumir = QStringLiteral("Resumir");
inline const QString kDetalhes = QStringLiteral("Detalhes");
}  // namespace mensagens_cadastro_rps

// What the national service code shows.
struct TVisibilidadeServicoRPS {
    bool ColunasBemLocado = false;       // the three leased-good columns (lease code)
    bool PaginaEvento = false;           // "Evento" (event codes)
    bool PaginaCondominio = false;       // "Condomínio" ("990501")
    bool PaginaImoveis = false;          // "Imóveis" (real-estate codes or the condominium)
    bool ControlesImobiliarios = false;  // its real-estate-only controls and adjustments

    bool operator==(const TVisibilidadeServicoRPS&) const = default;
};
TVisibilidadeServicoRPS VisibilidadeServicoRPS(const QString& ACodigoNacional);

// The pages shown by the data.
struct TVisibilidadePaginasRPS {
    bool TomadorExterior = false;
    bool ComercioExterior = false;
    bool DocumentosAjuste = false;

    bool operator==(const TVisibilidadePaginasRPS&) const = default;
};
TVisibilidadePaginasRPS VisibilidadePaginasRPS(TSessaoRPSFireDAC& ASessao,
                                               bool AExibirDocumentosAjuste);

// The visible columns of the adjustment-documents grid, by caption, for the details switch and
// the origin of the current row; and the switch's caption.
QStringList ColunasDocumentosAjusteVisiveis(bool ADetalhes, int AOrigemAtual);
QString TextoBotaoDetalhesAjuste(bool ADetalhes);

// The recipient indicator of the master: trimmed, "0" when empty.
QString IndicadorDestinatarioRTC(TSessaoRPSFireDAC& ASessao);

// Whether the CST computes the own debits ("01" and "02"; then they are read-only).
bool DebitosPropriosCalculados(const QString& ACST);
// The own-debit rule on the master: for CST "01"/"02" both debits from the base and rates
// (rounded to cents); otherwise nothing. `ACSTAnterior` is the CST seen before the change: when
// it computed the debits and the CST changed, both are set to 0.00 first. Answers the trimmed
// CST now in force.
QString AplicarDebitosProprios(TSessaoRPSFireDAC& ASessao, const QString& ACSTAnterior);

// The ISS totals of the open RPS written back into it.
void RecalcularTotaisRPS(TSessaoRPSFireDAC& ASessao);

// The label of the live IBS/CBS preview (the session's data changed only in step 5).
QString PreviaRTC(TSessaoRPSFireDAC& ASessao, bool ALinhaEmDigitacao);

// A chosen service on a line: its price from the services list replaces the line's value.
void EscolherServicoRPS(TSessaoRPSFireDAC& ASessao, int ALinha, int AProduto);
// After a line was posted: the master without classification takes the service's.
void AposGravarLinhaRPS(TSessaoRPSFireDAC& ASessao, int ALinha);
// The check before another line is added while `ALinha` is typed (-1: none): empty, or
// the text of what it lacks.
QString ConferirLinhaParaNovaRPS(TSessaoRPSFireDAC& ASessao, int ALinha);

// What a switch to the values, tax reform or review page does with the line being typed.
enum class TTrocaPaginaRPS : std::uint8_t {
    tpSemLinha,   // no line typed: totals and preview
    tpGravar,     // service and value: post it, then totals and preview
    tpDescartar,  // neither: the appended line is dropped, preview only
    tpManter,     // one of them: the line stays as it is, preview only
};
TTrocaPaginaRPS TrocaPaginaRPS(TSessaoRPSFireDAC& ASessao, int ALinhaEmDigitacao);

// The recipient's city and state from the municipalities list.
void PreencherMunicipioDestinatarioRPS(TSessaoRPSFireDAC& ASessao, int AMunicipio);
// Every NFSE_TOM_EXT_* column of the earlier RPS of the foreign-takers list into the master.
void ReutilizarTomadorExteriorRPS(TSessaoRPSFireDAC& ASessao, int ARPSAnterior);

}  // namespace nfse
