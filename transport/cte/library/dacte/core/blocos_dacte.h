#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "platform/base/currency.h"

#include "platform/report/report_definition.h"
#include "transport/cte/library/dacte/core/desenho_dacte.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"

// The body blocks of the A4 DACTE between the header and the observations, and its modal
// blocks: each a band named after its block, its values named for whoever reads the pages.

namespace transport::cte {

class TCTe;
class TFxCTeDACTeRL;

class TInfCarga;
struct TEndereco;

// What a party box shows, and the box (56 units): the caption and name, the address on two
// lines (or one for a taker), municipality and CEP, CNPJ/CPF and IE, country and telephone.
struct TParteDACTe {
    QString nome, enderecoLinha1, enderecoLinha2, municipio, cep, cnpjcpf, pais, ie, fone;
};
TParteDACTe ParteDACTe(const QString& nome, const TEndereco& e, const QString& cnpjcpf,
                       const QString& ie, const QString& fone);
void CaixaParteDACTe(Band& b, const TDesenhoDACTe& g, double x, double y, double w,
                     const QString& titulo, const QString& prefixo, const TParteDACTe& p,
                     const QString& rotuloPais, bool umaLinha);

// A column of a block's table: its place, caption, the name of its lines and the lines.
struct TColunaDACTe {
    double x, w;
    const char* titulo;
    const char* nome;
    QStringList linhas;
};
// The columns under a block's title: each caption (pontos) over its lines, a separator down to
// ate before every column but the first.
void DesenharColunasDACTe(Band& b, const TDesenhoDACTe& g, const std::vector<TColunaDACTe>& cols,
                          double ate, double pontos = 5.5);

// A box of a row: its place, caption, the value's name and the value.
struct TCaixaDACTe {
    double x, w;
    const char* titulo;
    const char* nome;
    QString valor;
};
// A row of boxes from y, h high, each caption over its value, a separator from y down to ate
// before every box but the first.
void DesenharCaixasDACTe(Band& b, const TDesenhoDACTe& g, double y, double h, double ate,
                         const std::vector<TCaixaDACTe>& caixas,
                         platform::report::HAlign alinhamento = platform::report::HAlign::Left);

// The ICMS line of the values by the tax situation (empty texts where it has none).
struct TICMSDACTe {
    QString bc, aliq, vicms, red, st;
};
TICMSDACTe ValoresICMSDACTe(const TCTe& c);

// The cargo quantities by column (",0.0000", tonnes as kilograms); volumes as their measure
// type and the quantity with the unit's symbol.
struct TQuantidadesCarga {
    QStringList bruto, base, aferido, cubagem;
    std::vector<std::pair<QString, QString>> volumes;
};
TQuantidadesCarga QuantidadesCargaDACTe(const TInfCarga& carga);

// The top row of the parties' block, `altura` units high: CFOP and nature of the operation,
// origin and destination of the service, with their dividers and the rule beneath.
void CamposPrestacaoDACTe(Band& b, const TDesenhoDACTe& g, const TCTe& c, double altura);

Band BlocoDadosDACTe(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoDadosDACTeOS(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoDadosNotaFiscal(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoComplemento(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoProdutosPerigosos(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoPrestacaoServico(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoValorPrestacao(const TDesenhoDACTe& g, const TCTe& c, double altura);
Band BlocoAnuladoSubstituido(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoFluxoCarga(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoVeiculosNovos(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoSeguradora(const TDesenhoDACTe& g, const TCTe& c);
// One page's rows of the documents list (its titles by the collection).
Band BlocoDocumentos(const TDesenhoDACTe& g, const TTitulosDocumentos& titulos,
                     const platform::report::ReportDataset& cds, int primeira, int quantas);

Band BlocoModalRodoviario(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoLotacao(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoModalAereo(const TDesenhoDACTe& g, const TCTe& c);
Band BlocoModalAquaviario(const TDesenhoDACTe& g, const TCTe& c);

// The elements of origem added below those of destino, which grows by its height.
void AnexarBanda(Band& destino, const Band& origem);

// The texts of the A5 road data: RNTRC, CIOT, full load and the expected delivery.
struct TDadosRodoviarioA5 {
    QString rntrc, ciot, lotacao, dataPrevista;
    bool blocoLotacao = false;
    QString legislacao =
        QStringLiteral("ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR");
};
TDadosRodoviarioA5 DadosRodoviarioA5(const TCTe& c);

// The value components of the values block: vPrest.Comp, or every det item's for a
// simplified CT-e, in that order.
struct TComponenteDACTe {
    QString nome;
    platform::base::Currency valor;
};
std::vector<TComponenteDACTe> ComponentesDACTe(const TCTe& c);

}  // namespace transport::cte
