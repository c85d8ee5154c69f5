#pragma once

// The blocks the standard portrait and landscape DANFE build alike, each placed from its
// layout's table of positions: rows of fields, the invoice's fields, the tax totals, the carrier
// and volumes, the ISSQN row, the value columns and titles of the item grid, the item's
// additional-information row and the contents of the additional data. Each layout draws its
// own block frames around them.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "dfe/nfe/danfe/core/danfe_desenho.h"
#include "dfe/nfe/danfe/core/danfe_retrato.h"
#include "dfe/nfe/danfe/core/danfe_situacao.h"

namespace dfe::nfe {

// A row of fields between the stops xs (one field fewer than stops), its alignment by its index;
// `divisor` draws the stop before each field but the first (none when empty).
void LinhaCamposDANFE(const DesenhoDANFE& g, Band& b, const std::vector<double>& xs, double topo,
                      double altura, const QStringList& titulos, const QStringList& valores,
                      const std::function<HAlign(size_t)>& alinhamento,
                      const std::function<void(double)>& divisor = {});

// The invoice's fields: the payment caption (titled "PAGAMENTO" before layout 4.00) and, with an
// invoice number, its number, original, discount and net values.
struct PosicoesFaturaDANFE {
    double xPagamento;                   // the payment caption's left
    double yTitulo, yValor;              // the titles' and values' tops
    double alturaValor;                  // the values' height
    double larguraTitulo, larguraValor;  // of the invoice's own fields
    std::array<double, 4> xs;            // their lefts
};
void CamposFaturaDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, const QString& pagamento,
                       const PosicoesFaturaDANFE& p);

// The tax totals inside their frame: the first row (ICMS, substitution and, when they print,
// the approximate taxes, the dividers counted back from the last one), the products' total
// with its grey box below, the second row and the note's total.
struct LeiauteImpostoDANFE {
    double inicio, produtos, fim;                // the rows' left, the totals' column and the right
    double topo;                                 // the first row's top
    double ultimoAproximados, passoAproximados;  // the last divider and the step, 5 fields
    double ultimo, passo;                        // the same with 4 fields
    std::vector<double> paradas2;                // the second row's stops up to the totals' column
    QStringList titulos;                         // the first row's four and the approximate taxes'
    QStringList titulos2;
};
// Returns the first row's dividers, left to right.
std::vector<double> CamposImpostoDANFE(const DesenhoDANFE& g, Band& b, const TFxNFeDANFeRL& d,
                                       const TNFe& n, double L, const LeiauteImpostoDANFE& t);

// The carrier's two rows and the volumes' titles and values inside their frame.
struct LeiauteTransporteDANFE {
    double topo;                                       // the frame's top
    double folga;                                      // the frame's height beyond its three rows
    double alturaVolume;                               // each volume after the first
    std::vector<double> paradas1, paradas2, paradas3;  // the rows' stops, left to right
    double divisorEndereco;  // between the address and the town, second row only
    double divisorUF;        // the first row's divider that reaches down two rows
    double colunaCNPJ;       // the divider down the whole frame
    double valorAcima;       // the volumes' values: top above the third row's bottom
    double alturaValorVolume;
    bool cnpjEmBrancoVazio;  // a blank CNPJ/CPF prints empty
    bool repeteDivisorCNPJ;  // the volumes' titles draw the column's divider again
};
// The frame's height for the note's volumes.
double AlturaTransporteDANFE(const TNFe& n, double L, const LeiauteTransporteDANFE& t);
void CamposTransporteDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, double L, double altura,
                           const LeiauteTransporteDANFE& t);

// The ISSQN row between the stops xs, its dividers down to `fimDivisor`.
void CamposISSQNDANFE(const DesenhoDANFE& g, Band& b, const TNFe& n, const std::vector<double>& xs,
                      double topo, double altura, double fimDivisor);

// The quantity, unit value and total columns of the item grid (lefts, widths and the dividers
// du and dt before the unit value and the total): as designed with the discount column, else
// the three shared evenly up to `direita`; their widths go to the decisions.
struct ColunasValoresDANFE {
    double xq, wq, xu, wu, xt, wt, du, dt;
};
ColunasValoresDANFE DecidirColunasValoresDANFE(DecisoesDANFE& dec, ColunasValoresDANFE c,
                                               double direita, bool desconto);
// The grid's titles by their columns' widths.
QString TituloCodigoDANFE(double largura);
QString TituloDescricaoDANFE(double largura);
QString TituloQuantidadeDANFE(double largura);
QString TituloUnitarioDANFE(double largura);

// The dataset "INFAD" of the items' separate additional information and its row below the item
// (a box of the band's width and the growing text), wider by semFaixa without the side strip.
std::shared_ptr<platform::report::ReportDataset> DatasetInfAdDANFE();
DataBand LinhaInfAdDANFE(const DesenhoDANFE& g, double largura, double larguraTexto,
                         const TextStyle& fonte, double semFaixa);

// The additional data: split for page 1 (the memo's width and least height) and the
// continuation, with whether the ISSQN block shows, as decided; then, inside its frame, the
// information and reserved-to-the-tax-authority titles and memos, the homologation text and,
// below the frame, the printing line and the system.
struct LeiauteDadosAdicionaisDANFE {
    double largura;       // the band's
    double alturaMinima;  // the frame's least height
    double xInformacoes;  // the information's title
    double xMemo, larguraMemo, alturaMinimaMemo;
    double divisor;  // before the reserved area and its title
    double xFisco, larguraFisco;
    double yHomologacao;    // below the frame's top
    double folgaImpressao;  // between the frame and the printing line
    double larguraUsuario, xSistema, larguraSistema;
};
TfrlDANFeRLRetrato::DadosAdicionais DecidirDadosAdicionaisDANFE(
    DecisoesDANFE& dec, const TFxNFeDANFeRL& d, const TNFe& n,
    const LeiauteDadosAdicionaisDANFE& t);
// The frame's height for the memo.
double AlturaDadosAdicionaisDANFE(const TfrlDANFeRLRetrato::DadosAdicionais& a,
                                  const LeiauteDadosAdicionaisDANFE& t);
// Returns the top below the printing line.
double ConteudoDadosAdicionaisDANFE(const DesenhoDANFE& g, Band& b, const TFxNFeDANFeRL& d,
                                    const TNFe& n, const DecisoesDANFE& dec,
                                    const TfrlDANFeRLRetrato::DadosAdicionais& a, double topo,
                                    double altura, const LeiauteDadosAdicionaisDANFE& t);

// The cells of the instalments (number, due date, value) and of the payments (description,
// value), up to `maximo`.
std::vector<QStringList> CelulasDuplicatasDANFE(const TNFe& n, int maximo);
std::vector<QStringList> CelulasPagamentosDANFE(const TNFe& n, int maximo);

}  // namespace dfe::nfe
