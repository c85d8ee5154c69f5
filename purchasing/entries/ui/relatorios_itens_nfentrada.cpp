/*
 * Pairs a report layout with the data it prints, for either gondola labels or pricing, and shows
 * the result in a preview tab. The layouts refer to datasets and fields by name only, so the
 * bracketed names in them must match the names given to the datasets in Carregar. Carregar reads
 * the items first and refuses an entry without them; the label branch then returns early, while
 * the pricing branch goes on to read the entry's header and the company. The tab only remembers
 * what Configurar was given and hands it to a new loader when a report is asked for.
 */
#include "purchasing/entries/ui/relatorios_itens_nfentrada.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/report/report_dataset.h"
#include "purchasing/entries/store/lista_nfentrada.h"

namespace purchasing {

using namespace finance::leiaute;
using platform::base::Currency;
using platform::report::ReportDataset;

namespace {

// Carregar walks this list twice, once to name the columns and once to collect the values, so both
// stay in the same order. Etiqueta spells out the same names itself and has to be changed along
// with it.
const QStringList kCamposEtiqueta{"PROD_DESCRICAO", "PROD_VLRUNITARIO", "PROD_IDUNIDADE",
                                  "ID_PRODUTO"};

// A null or unreadable value counts as zero, so an item with empty charges still gets a cost. A
// Currency is taken as it is; other types are parsed from their text.
Currency Dinheiro(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// One gondola label of the column (1 or 2) at x.
void Etiqueta(Band& b, double x, int coluna) {
    // Builds the placeholder of this column's field: PROD_DESCRICAO in column 2 becomes
    // [PROD_DESCRICAO_2].
    const auto campo = [coluna](const char* nome) {
        return QStringLiteral("[%1_%2]").arg(QLatin1String(nome)).arg(coluna);
    };
    // With an odd number of items the last row has no second product. Its ID_PRODUTO_2 is null,
    // and this condition then leaves out the frame as well as the texts.
    const auto tem = [coluna](const platform::report::BandContext& c) {
        return !c.Field(QStringLiteral("ID_PRODUTO_%1").arg(coluna)).isNull();
    };
    Element moldura = Element::Rect(x, 1, 93, 34, 0.3);
    moldura.printWhen = tem;
    b.Add(moldura);
    b.Add(
        Element::Text(x + 2, 3, 89, 10, campo("PROD_DESCRICAO"), Estilo(10, true)).Stretch(false));
    b.Add(Element::Text(x + 2, 14, 89, 12, QStringLiteral("R$ %1").arg(campo("PROD_VLRUNITARIO")),
                        Estilo(20, true))
              .Format(QStringLiteral(",0.00"))
              .Align(HAlign::Right));
    Element unidade = Element::Text(x + 2, 28, 40, 5, campo("PROD_IDUNIDADE"), Estilo(8));
    b.Add(unidade);
    b.Add(Element::Text(x + 51, 28, 40, 5, campo("ID_PRODUTO"), Estilo(8)).Align(HAlign::Right));
    // The loop covers the whole band, not just what was added here, so each label needs a band of
    // its own. Two columns built in one band would leave the second without its own guarantee that
    // earlier elements carried the right condition.
    for (Element& e : b.elements)
        if (!e.printWhen)
            e.printWhen = tem;
}

}  // namespace

TdmRelatoriosItensNFEntrada::TdmRelatoriosItensNFEntrada(const QString& Definicao)
    : FDefinicao(Definicao) {}

ReportDefinition TdmRelatoriosItensNFEntrada::EtiquetaGondola() {
    ReportDefinition r;
    r.name = QStringLiteral("rpEtiquetaGondola");
    platform::report::DataBand d;
    d.dataset = QStringLiteral("DBBuscaItens");
    // The frame runs from 1 to 35, which leaves a gap of 3 between the frames of consecutive rows.
    d.detail.height = 37;
    Band esquerda;
    Etiqueta(esquerda, 0, 1);
    Band direita;
    // The left frame ends at 93 and the right one runs from 97 to 97 + 93 = 190.
    Etiqueta(direita, 97, 2);
    // Both columns can share one detail band because every element already carries the condition
    // of its own column.
    for (Element& e : esquerda.elements)
        d.detail.Add(std::move(e));
    for (Element& e : direita.elements)
        d.detail.Add(std::move(e));
    r.masters.push_back(std::move(d));
    return r;
}

ReportDefinition TdmRelatoriosItensNFEntrada::Precificacao() {
    ReportDefinition r;
    r.name = QStringLiteral("rpPrecificacao");
    const double w = 190;
    r.title.height = 44;
    r.title.Add(Element::Text(0, 0, w, 7, QString::fromUtf8("RELATÓRIO PARA PRECIFICAÇÃO"),
                              Estilo(13, true))
                    .Align(HAlign::Center));
    r.title.Add(Element::Text(0, 8, w - 40, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                              Estilo(10, true)));
    r.title.Add(Element::Text(0, 13, w - 40, 5,
                              QStringLiteral("[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO] "
                                             "[DBEmpresa.EMP_COMPLEMENTO]"),
                              Estilo(8)));
    r.title.Add(Element::Text(w - 40, 8, 40, 5, QStringLiteral("[Date]"), Estilo(8))
                    .Format(QStringLiteral("dd/mm/yy"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Text(w - 40, 13, 40, 5, QStringLiteral("[Time]"), Estilo(8))
                    .Format(QStringLiteral("hh:mm"))
                    .Align(HAlign::Right));
    r.title.Add(Element::Line(0, 18.5, w, 18.5, 0.4));
    // The entry block: captions and values on two lines of three.
    struct Campo {
        // Position of the caption; the value is placed 4 below it. An empty formato leaves the
        // value without a format.
        double x, y;
        const char* rotulo;
        QString valor;
        QString formato;
    };
    const QString m = kMoeda;
    const Campo campos[] = {
        {0, 20, "Nota Fiscal", QStringLiteral("[DBqryBusca.NFE_NUMERO]"), "000000000"},
        {40, 20, "Série", QStringLiteral("[DBqryBusca.NFE_SERIE]"), {}},
        {65,
         20,
         "Fornecedor",
         QStringLiteral("[DBqryBusca.FOR_IDFORNECEDOR] - [DBqryBusca.FOR_RAZAOSOCIAL]"),
         {}},
        {160, 20, "Chegada", QStringLiteral("[DBqryBusca.NFE_DTENTRADA]"), "dd/mm/yyyy"},
        {0, 31, "Valor Mercadoria R$", QStringLiteral("[DBqryBusca.NFE_VLRPRODUTO]"), m},
        {32, 31, "IPI R$", QStringLiteral("[DBqryBusca.NFE_VLRIPI]"), m},
        {64, 31, "ST R$", QStringLiteral("[DBqryBusca.NFE_VLRICMSST]"), m},
        {96, 31, "Frete R$", QStringLiteral("[DBqryBusca.NFE_VLRFRETE]"), m},
        {128, 31, "Desconto R$", QStringLiteral("[DBqryBusca.NFE_VLRDESCONTO]"), m},
        {160, 31, "Total Nota R$", QStringLiteral("[DBqryBusca.NFE_VLRNOTAFISCAL]"), m}};
    for (const Campo& c : campos) {
        // The supplier at 65 gets 93 and ends at 158, just before the arrival date at 160. The
        // entry number gets 38, up to 158 less 120, short of the series at 40. The test on y is
        // needed because the second line also has a field at x 0, which must stay at 30 since its
        // neighbour starts at 32.
        const double largura = c.x == 65 ? 93 : (c.x == 0 && c.y == 20 ? 38 : 30);
        r.title.Add(Element::Text(c.x, c.y, largura, 4, QString::fromUtf8(c.rotulo), Estilo(7)));
        Element v = Element::Text(c.x, c.y + 4, largura, 5, c.valor, Estilo(9, true));
        if (!c.formato.isEmpty())
            v.Format(c.formato);
        r.title.Add(v);
    }
    r.title.Add(Element::Line(0, 42, w, 42, 0.4));
    // Each start is the previous start plus its width, and the last column ends at 174 + 16 = 190,
    // the value of w. Changing one width means moving the columns after it.
    const QVector<TColuna> colunas{
        {0, 16, QString::fromUtf8("Código"), "[ID_PRODUTO]", {}},
        {16, 62, QString::fromUtf8("Descrição do Produto"), "[PROD_DESCRICAO]", {}},
        {78, 20, QStringLiteral("Custo R$"), "[CALC_CUSTO]", m, true},
        {98, 10, QStringLiteral("Item"), "[ID_ITEM]", {}, true},
        {108, 18, QStringLiteral("IPI R$"), "[VLR_IPI]", m, true},
        {126, 18, QStringLiteral("ST R$"), "[VLR_ICMSST]", m, true},
        {144, 14, QStringLiteral("Margem %"), "[PROD_VLRMARGEM]", m, true},
        {158, 16, QStringLiteral("Vl.Suges."), "[CALC_VLSUGESTAO]", m, true},
        {174, 16, QStringLiteral("Vl. Atual"), "[PROD_VLRUNITARIO]", m, true}};
    platform::report::DataBand d = Linhas(QStringLiteral("DBBuscaItens"), colunas, w, 7.5);
    // "Preço Venda R$" over its three columns.
    d.header.height = 10;
    // Moves the column captions down to free the strip from 0 to 4. This has to come before the
    // group caption is added, or that one would move too. The group caption spans 14 + 16 + 16 =
    // 46 from x 144.
    for (Element& e : d.header.elements)
        e.rect.translate(0, 4);
    d.header.Add(
        Element::Text(144, 0, 46, 4, QString::fromUtf8("Preço Venda R$"), Estilo(7.5, true))
            .Align(HAlign::Center));
    Element fundo = Element::Rect(0, 0, w, 5, 0, QColor(235, 235, 235));
    fundo.printWhen = [](const platform::report::BandContext& c) {
        return c.Field(QStringLiteral("LINHA_PAR")).toInt() == 1;
    };
    // Goes to the front of the list, ahead of the column texts, because the grey fill belongs
    // behind them. It shows on the second, fourth and following even rows, where LINHA_PAR is 1.
    d.detail.elements.insert(d.detail.elements.begin(), fundo);
    r.masters.push_back(std::move(d));
    Rodape(r, w);
    return r;
}

framework::TRelatorioPtr TdmRelatoriosItensNFEntrada::Carregar(
    int Nota, TRelatorioItensNFEntrada Tipo) const {
    platform::db::MemoryTable itens;
    CarregarItensNFEntrada(itens, Nota, FDefinicao);
    // Checked before the layout is built, so both kinds of report fail in the same way. A table
    // that was never opened counts as empty.
    if (!itens.Active() || itens.IsEmpty())
        throw platform::base::EErro(kMsgItensNaoLocalizados);
    auto r = std::make_shared<framework::TRelatorio>();
    if (Tipo == TRelatorioItensNFEntrada::riEtiquetaGondola) {
        r->Definicao = EtiquetaGondola();
        QStringList campos;
        for (int coluna = 1; coluna <= 2; ++coluna)
            for (const QString& c : kCamposEtiqueta)
                campos << QStringLiteral("%1_%2").arg(c).arg(coluna);
        auto dados = std::make_shared<ReportDataset>(QStringLiteral("DBBuscaItens"), campos);
        QVariantList linha;
        // Values pile up in linha until two items fill the eight columns, then the row is stored
        // and linha starts again. Three items give one full row and leave four values over.
        for (bool ok = itens.First(); ok && !itens.Eof(); ok = itens.Next()) {
            for (const QString& c : kCamposEtiqueta)
                linha << itens.Value(c);
            if (linha.size() == campos.size()) {
                dados->AppendRow(linha);
                linha.clear();
            }
        }
        // Fills the half row of an odd last item with nulls; the null product code is what hides
        // the second label.
        if (!linha.isEmpty()) {
            while (linha.size() < campos.size())
                linha << QVariant();
            dados->AppendRow(linha);
        }
        r->Dados.Add(dados);
        return r;
    }
    r->Definicao = Precificacao();
    const QStringList campos{
        "ID_PRODUTO",      "PROD_DESCRICAO",   "CALC_CUSTO",   "ID_ITEM",      "VLR_IPI",
        "VLR_ICMSST",      "VLR_ACRESCIMO",    "VLR_DESCONTO", "VLR_UNITARIO", "PROD_VLRMARGEM",
        "CALC_VLSUGESTAO", "PROD_VLRUNITARIO", "LINHA_PAR"};
    auto dados = std::make_shared<ReportDataset>(QStringLiteral("DBBuscaItens"), campos);
    int n = 0;
    for (bool ok = itens.First(); ok && !itens.Eof(); ok = itens.Next()) {
        // Cost of one unit, from values that are already per unit: 8.00 + 2.00 of IPI + 1.00 of ST
        // + 0.50 of other charges gives 11.50.
        const Currency custo = Dinheiro(itens.Value(QStringLiteral("VLR_UNITARIO"))) +
                               Dinheiro(itens.Value(QStringLiteral("VLR_IPI"))) +
                               Dinheiro(itens.Value(QStringLiteral("VLR_ICMSST"))) +
                               Dinheiro(itens.Value(QStringLiteral("VLR_ACRESCIMO")));
        QVariantList linha;
        // Walking campos keeps the values in column order. Only CALC_CUSTO and LINHA_PAR are
        // worked out here; any other name added to the list is looked up in the items table.
        for (const QString& c : campos) {
            if (c == QLatin1String("CALC_CUSTO"))
                linha << QVariant::fromValue(custo);
            else if (c == QLatin1String("LINHA_PAR"))
                linha << (n % 2);
            else
                linha << itens.Value(c);
        }
        dados->AppendRow(linha);
        ++n;
    }
    r->Dados.Add(dados);
    platform::db::MemoryTable cabecalho;
    TFiltroManutencaoNFEntrada f;
    f.Codigo = Nota;
    // The header comes from the entry list's own query, narrowed to this one code, and its columns
    // are passed on under their own names. The NFE_ and FOR_ fields in the title depend on that
    // query.
    ConsultarListaNFEntrada(cabecalho, f, FDefinicao);
    QStringList camposCabecalho;
    for (int i = 0; i < cabecalho.FieldCount(); ++i)
        camposCabecalho << cabecalho.FieldDef(i).name;
    auto nota = std::make_shared<ReportDataset>(QStringLiteral("DBqryBusca"), camposCabecalho);
    // Without a header row the dataset is still added, with its columns and no rows.
    if (cabecalho.First()) {
        QVariantList linha;
        for (const QString& c : camposCabecalho)
            linha << cabecalho.Value(c);
        nota->AppendRow(linha);
    }
    r->Dados.Add(nota);
    auto empresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO",
                    "EMP_BAIRRO", "EMP_CIDADE", "EMP_UF"});
    {
        // The block limits the connection and its query to this single read.
        platform::db::Connection c(FDefinicao);
        platform::db::Query q(c);
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO, EMP_BAIRRO, EMP_CIDADE, EMP_UF from TBEMPRESA "
                           "where EMP_IDEMPRESA = 1"));
        if (!q.Eof()) {
            QVariantList linha;
            // The 7 must agree with both the select list and the dataset's field list, which share
            // one order. Nulls become empty text, so the address line has no null parts.
            for (int i = 0; i < 7; ++i)
                linha << (q.Fields(i).Value().isNull() ? QString()
                                                       : q.Fields(i).Value().toString().trimmed());
            empresa->AppendRow(linha);
        }
        q.Close();
    }
    r->Dados.Add(empresa);
    r->Dados.variables.insert(QStringLiteral("NomeArquivo"),
                              QStringLiteral("PrecificacaoNotaEntrada"));
    return r;
}

// The title fits the initial FTipo, which is the label report, until Configurar changes both.
TfrmPreviaItensNFEntrada::TfrmPreviaItensNFEntrada(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("frmPreviaItensNFEntrada"));
    setWindowTitle(QString::fromUtf8("Etiqueta de gôndola"));
}

// Reads nothing from the database. The values take effect at the next CriarRelatorio, so this has
// to be called before the preview is generated.
void TfrmPreviaItensNFEntrada::Configurar(int Nota, TRelatorioItensNFEntrada Tipo,
                                          const QString& Definicao) {
    FNota = Nota;
    FTipo = Tipo;
    FDefinicao = Definicao;
    setWindowTitle(Tipo == TRelatorioItensNFEntrada::riPrecificacao
                       ? QString::fromUtf8("Precificação da Nota de Entrada")
                       : QString::fromUtf8("Etiqueta de gôndola"));
}

TfrmPreviaItensNFEntrada* TfrmPreviaItensNFEntrada::Exibir(QWidget* Dono,
                                                           const framework::TUsuario& Usuario,
                                                           int Nota,
                                                           TRelatorioItensNFEntrada Tipo) {
    // The lambda copies the entry and the kind, and leaves the connection definition at its
    // default.
    return AbrirPeloMenu<TfrmPreviaItensNFEntrada>(
        Dono, Usuario, QStringLiteral("btnMovNFEntrada"),
        [Nota, Tipo](TfrmPreviaItensNFEntrada& aba) { aba.Configurar(Nota, Tipo); });
}

// Loads from the database on each call, so a repeated preview shows current data. The EErro for an
// entry without items passes through to the caller.
framework::TRelatorioPtr TfrmPreviaItensNFEntrada::CriarRelatorio() {
    return TdmRelatoriosItensNFEntrada(FDefinicao).Carregar(FNota, FTipo);
}

}  // namespace purchasing
